/*
 * Fills, empties and searches a list of display slots held by handle; a slot whose object is gone
 * is skipped.
 */
#include "game/world/DropSlots.h"

namespace game {

void GatherDropSlots(engine::GameObject* holder, DropSlotList& slots) {
    // A list that already holds slots is kept, so repeated calls add no duplicates.
    if (!slots.empty() || !holder) return;
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        Item* slot = holder->child(i)->getComponent<Item>();
        if (!slot) continue;
        slot->Slot = SlotType::None;
        slot->IsDraggable = false;
        slots.emplace_back(slot);
    }
}

void ClearDropSlots(const DropSlotList& slots) {
    for (const auto& h : slots)
        if (Item* slot = h.get()) {
            slot->SetEmpty();
            slot->DropChance = 0;
        }
}

Item* SlotWith(const DropSlotList& slots, ItemType kind) {
    // Emptiness is tested before the kind, so whatever kind an empty slot reports cannot match.
    for (const auto& h : slots)
        if (Item* slot = h.get(); slot && !slot->IsEmpty() && slot->Kind() == kind) return slot;
    return nullptr;
}

Item* FirstEmptySlot(const DropSlotList& slots) {
    for (const auto& h : slots)
        if (Item* slot = h.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

}  // namespace game
