// Buying goods, in the one order every purchase keeps: room in the inventory first, then the
// question (the caller's), then payment, then the goods. A step that fails leaves money and
// goods as they were, and money never goes below zero.
#pragma once

#include "game/core/ItemData.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct Purchase {
    // Whether the inventory can take `count` units of the record (always for the diamond
    // token, which pays diamonds instead); tells the player "Inventory is full." when not.
    static bool HasRoom(const ItemData& record, int count);
    // Whether the player can pay `count` units.
    static bool CanPay(const ItemData& record, int count);
    // What keeps the player from buying the record, for the message: the first of too little
    // gold, too few diamonds, and a farming, alchemy or crafting level below the record's.
    // None when nothing does.
    static TranslateState Refusal(const ItemData& record);
    // Tests room and money again, then pays and hands over `count` units. False (nothing
    // changed) when a test fails.
    static bool Complete(const ItemData& record, int count);
};

}  // namespace game
