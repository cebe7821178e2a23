// The goods slots of a village panel (inventory, warehouse, a station) as a save record's slot
// list: slot i is the panel's i-th slot element.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/player/SlotList.h"
#include "game/village/goods/Item.h"

namespace game {

class ItemSlots : public SlotList {
public:
    // The panel's slot list; it must outlive the use of this view (one save or load).
    void Bind(const std::vector<engine::Handle<Item>>& slots) { mSlots = &slots; }

    std::size_t SlotCount() const override { return mSlots ? mSlots->size() : 0; }
    const ItemData* SlotData(std::size_t i) const override;
    int SlotItemCount(std::size_t i) const override;
    void SetSlot(std::size_t i, const ItemData& data, int count) override;

private:
    const std::vector<engine::Handle<Item>>* mSlots = nullptr;
};

}  // namespace game
