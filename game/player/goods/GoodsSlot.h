// One slot of the player's goods: an item-table record (none for an empty slot) and how many
// units of it lie there, with the rule the slot keeps: the one type of goods it takes (None:
// any) and whether it takes one unit at a time (the stations' slots).
#pragma once

#include "game/core/ItemData.h"
#include "game/core/ItemType.h"
#include "game/core/SlotType.h"

namespace game {

struct SlotRule {
    SlotType Slot = SlotType::None;  // None takes any goods
    bool OneUnit = false;            // takes exactly one unit per drop and gives it back whole
};

struct GoodsSlot {
    static constexpr int MaxStack = 20;  // units of a stackable kind in one slot

    const ItemData* Data = nullptr;  // null: the slot is empty
    int Count = 1;                   // 1 on an empty slot

    bool IsEmpty() const { return Data == nullptr; }
    ItemType Kind() const { return Data ? Data->Type : ItemType::None; }
};

}  // namespace game
