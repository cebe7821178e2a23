/*
 * Presents a panel's item handles as a slot list: an empty handle reads as no data and count 1,
 * and a write to it does nothing.
 */
#include "game/player/ItemSlots.h"

namespace game {

const ItemData* ItemSlots::SlotData(std::size_t i) const {
    const Item* slot = (*mSlots)[i].get();
    return slot ? slot->Data : nullptr;
}

int ItemSlots::SlotItemCount(std::size_t i) const {
    const Item* slot = (*mSlots)[i].get();
    return slot ? slot->Count : 1;
}

void ItemSlots::SetSlot(std::size_t i, const ItemData& data, int count) {
    if (Item* slot = (*mSlots)[i].get()) slot->Set(&data, count);
}

}  // namespace game
