// All the goods the player owns, list by list: the inventory, the warehouse, the hero's
// equipment being dressed, the two stations' ingredient and recipe slots, and the goods
// waiting in the shop's sell list (still the player's until they are sold). The lengths
// and rules are figures of the game (the panels' content lays out the same number of slot
// elements, which a test checks); the panels show and edit these lists, the save records read
// and fill them, and the fight takes its potions from the inventory here.
//
// Every scene starts from the saved files: the lists are emptied when a scene is loaded,
// before the scene's load fills them again.
#pragma once

#include <array>
#include <cstddef>

#include "game/core/HeroType.h"
#include "game/player/goods/GoodsList.h"
#include "game/player/goods/GoodsMove.h"

namespace game {

class Hero;

class Goods {
public:
    static constexpr std::size_t InventorySlots = 30;  // saved by position
    static constexpr std::size_t WarehouseSlots = 30;
    static constexpr std::size_t StationSlots = 4;  // a station's one-unit ingredient slots
    // The equipment in the order of the hero's entries.
    static constexpr std::array<SlotType, 10> EquipmentOrder{SlotType::Head,  SlotType::Chest,     SlotType::Hands,
                                                             SlotType::Legs,  SlotType::Neck,      SlotType::Shoulders,
                                                             SlotType::Ring,  SlotType::Boots,     SlotType::Weapon,
                                                             SlotType::Belt};

    GoodsList Inventory;
    GoodsList Warehouse;
    GoodsList Equipment;  // the entries of the hero being dressed (Wearer)
    GoodsList AlchemySlots, AlchemyRecipe;
    GoodsList CraftSlots, CraftRecipe;
    // The shop's sell list: one slot per drop, in the order of the drops, never an empty
    // slot. It belongs to no saved record: its goods go back to the inventory first.
    GoodsList ForSale;

    static Goods& Instance();

    // Every list at its figures and empty, nobody dressed; listeners stay.
    void Reset();

    // The hero the equipment dresses from now on; Dress also shows his entries.
    void SetWearer(HeroType hero) { mWearer = hero; }
    // The equipment shows `hero`'s entries; he is dressed by moves into it.
    void Dress(Hero& hero);
    // The hero the equipment dresses (None before Dress).
    HeroType Wearer() const { return mWearer; }
    // Writes the equipment into the wearer: entry i is the kind in slot i, or None.
    void WriteBackEquipment() const;

    // The hero a move into or out of the equipment must suit: the active hero, else the wearer.
    const Hero* WearingHero() const;
    // Moves goods by the slot rules; the inventory takes a one-unit slot's unit back. A slot
    // of the sell list left empty leaves the list.
    MoveOutcome Move(GoodsPlace drag, GoodsPlace over);

    // Puts the whole goods of `source` up for sale: a new last slot of the sell list takes
    // them and `source` is emptied. Nothing happens to an empty source.
    void PutUpForSale(GoodsPlace source);
    // The goods of the sell list go back into the inventory unit by unit, as far as there is
    // room; a slot whose units all went back leaves the list. True when the list is empty.
    bool TakeBackForSale();
    // The gold the goods of the sell list fetch: each unit its gold price.
    int ForSaleValue() const;

private:
    Goods();
    HeroType mWearer = HeroType::None;
};

}  // namespace game
