/*
 * Links the player's goods lists to the hero being dressed and to the shop's sell list. Dress
 * turns a hero's item kinds into table records in the Equipment slots, moves edit those slots, and
 * WriteBackEquipment turns them back into kinds on the hero; the moves alone do not touch him.
 * Goods enter ForSale through PutUpForSale, and both Move and TakeBackForSale drop the slots they
 * leave empty, because ForSaleValue reads each slot's record without a null check.
 */
#include "game/player/goods/Goods.h"

#include <vector>

#include "game/core/Content.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"

namespace game {

namespace {

std::vector<SlotRule> EquipmentRules() {
    std::vector<SlotRule> rules;
    for (SlotType slot : Goods::EquipmentOrder) rules.push_back({slot, false});
    return rules;
}

}  // namespace

Goods::Goods() : Equipment(EquipmentRules()) {
    Equipment.Worn = true;
    Reset();
}

Goods& Goods::Instance() {
    static Goods goods;
    return goods;
}

void Goods::Reset() {
    Inventory.Resize(InventorySlots);
    Warehouse.Resize(WarehouseSlots);
    // Clear, not Resize: Resize would give every slot one shared rule and lose the slot types set
    // by the constructor.
    Equipment.Clear();
    AlchemySlots.Resize(StationSlots, {SlotType::Alchemy, true});
    AlchemyRecipe.Resize(1, {SlotType::AlchemyRecipe, true});
    CraftSlots.Resize(StationSlots, {SlotType::Craft, true});
    CraftRecipe.Resize(1, {SlotType::CraftRecipe, true});
    ForSale.Resize(0);
    mWearer = HeroType::None;
}

void Goods::Dress(Hero& hero) {
    // Set before the slots, so a listener told by the Set calls below already sees the new wearer.
    mWearer = hero.mData->mType;
    for (std::size_t i = 0; i < Equipment.Size(); ++i) {
        const ItemType kind = i < hero.Equipment.size() ? hero.Equipment[i] : ItemType::None;
        // A kind without a record becomes an empty slot, and a later WriteBackEquipment stores
        // None for it.
        const ItemData* record = kind == ItemType::None ? nullptr : Content::GetItemData(kind);
        Equipment.Set(i, record, 1);
    }
}

void Goods::WriteBackEquipment() const {
    Hero* hero = mWearer == HeroType::None ? nullptr : Hero::Get(mWearer);
    if (!hero) return;
    std::array<ItemType, EquipmentOrder.size()> kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = i < Equipment.Size() ? Equipment.At(i).Kind() : ItemType::None;
    hero->SetEquipment(kinds);
}

MoveOutcome Goods::Move(GoodsPlace drag, GoodsPlace over) {
    const MoveOutcome outcome = MoveGoods(drag, over, Inventory, WearingHero());
    // Runs from the last slot down, since Remove shifts only the slots after i, which have been
    // checked already.
    for (std::size_t i = ForSale.Size(); i-- > 0;)
        if (ForSale.At(i).IsEmpty()) ForSale.Remove(i);
    return outcome;
}

void Goods::PutUpForSale(GoodsPlace source) {
    const GoodsSlot goods = source.Goods();
    if (goods.IsEmpty()) return;
    ForSale.Append(goods.Data, goods.Count);
    source.Set(nullptr, 1);
}

bool Goods::TakeBackForSale() {
    for (std::size_t i = 0; i < ForSale.Size();) {
        const GoodsSlot goods = ForSale.At(i);
        int left = goods.Count;
        // Asking for one unit at a time lets part of a slot go back: if the only room is a stack
        // of 18, a slot of 5 returns 2 and keeps 3.
        while (left > 0 && Inventory.CanAdd(goods.Kind(), 1)) {
            Inventory.Add(goods.Kind(), 1);
            --left;
        }
        if (left == 0) {
            ForSale.Remove(i);
            // i stays, because the next slot has moved into this position.
            continue;
        }
        if (left != goods.Count) ForSale.Set(i, goods.Data, left);
        ++i;
    }
    return ForSale.Size() == 0;
}

int Goods::ForSaleValue() const {
    int total = 0;
    for (std::size_t i = 0; i < ForSale.Size(); ++i) total += ForSale.At(i).Data->PriceGold * ForSale.At(i).Count;
    return total;
}

const Hero* Goods::WearingHero() const {
    if (Team::Instance().ActiveHero != HeroType::None)
        if (const Hero* active = Hero::Get(Team::Instance().ActiveHero)) return active;
    return mWearer == HeroType::None ? nullptr : Hero::Get(mWearer);
}

}  // namespace game
