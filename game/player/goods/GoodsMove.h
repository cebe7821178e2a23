// Moving goods from one slot onto another, by the slot rules. In this order: goods of another
// equipment type are never exchanged; a typed slot takes nothing but its own type; a one-unit
// slot gives its unit back to the inventory (when it has room); a one-unit slot takes one
// unit; equal stackable goods merge up to 20 (what does not fit stays behind); anything else
// swaps, and goods that would come into an equipment slot by the swap must suit the wearer.
// Every move keeps the number of units of every kind.
#pragma once

#include <cstddef>

#include "game/player/goods/GoodsList.h"

namespace game {

class Hero;

// One slot taking part in a move: a slot of a list of the player's goods, or the goods of an
// interface element that belongs to no list (a free-standing slot keeps its own).
class GoodsPlace {
public:
    GoodsPlace(GoodsList& list, std::size_t index) : mList(&list), mIndex(index) {}
    GoodsPlace(GoodsSlot& own, SlotRule rule, bool worn) : mOwn(&own), mRule(rule), mWorn(worn) {}

    const GoodsSlot& Goods() const { return mList ? mList->At(mIndex) : *mOwn; }
    SlotRule Rule() const { return mList ? mList->Rule(mIndex) : mRule; }
    bool Worn() const { return mList ? mList->Worn : mWorn; }
    bool SameAs(const GoodsPlace& other) const {
        return mList ? mList == other.mList && mIndex == other.mIndex : mOwn == other.mOwn;
    }

    void Set(const ItemData* data, int count);
    void AddCount(int n);

private:
    GoodsList* mList = nullptr;
    std::size_t mIndex = 0;
    GoodsSlot* mOwn = nullptr;
    SlotRule mRule;
    bool mWorn = false;
};

enum class MoveOutcome {
    Refused,        // nothing moved
    Moved,          // everything moved (or swapped)
    PartlyMoved,    // a stack took what fitted; the rest stayed behind
    InventoryFull,  // a one-unit slot's unit found no room in the inventory
    TooLowLevel,    // the wearer's level is below the goods' level
    WrongClass,     // the wearer's class may not use the goods
};

enum class WearCheck { Fits, TooLowLevel, WrongClass };

// Whether `hero` (none: nobody to wear it) may wear `data`: level first, then class.
WearCheck CanWear(const ItemData& data, const Hero* hero);

// Moves the goods of `drag` onto `over`; `inventory` takes a one-unit slot's unit back and
// `wearer` is the hero the equipment slots dress.
MoveOutcome MoveGoods(GoodsPlace drag, GoodsPlace over, GoodsList& inventory, const Hero* wearer);

}  // namespace game
