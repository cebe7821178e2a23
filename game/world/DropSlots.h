// The display slots of a drop list (the mission panel's and the hunting panel's): the Item
// children of one holder, display-only, gathered once.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ItemType.h"
#include "game/village/goods/Item.h"

namespace game {

using DropSlotList = std::vector<engine::Handle<Item>>;

// Fills `slots` with the Item children of `holder` in child order, each made a display
// slot (no equipment type, not draggable); does nothing once the list holds any.
void GatherDropSlots(engine::GameObject* holder, DropSlotList& slots);
// Empties every slot.
void ClearDropSlots(const DropSlotList& slots);
// The first slot showing `kind`, or null.
Item* SlotWith(const DropSlotList& slots, ItemType kind);
// The first empty slot, or null.
Item* FirstEmptySlot(const DropSlotList& slots);

}  // namespace game
