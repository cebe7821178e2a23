// A list of goods slots as the save records see it: slot i holds an item-table record (or
// nothing) and a count. The inventory, the warehouse and the two stations' ingredient and
// recipe slots are read and filled through it, by the slot's index.
#pragma once

#include <cstddef>

namespace game {

struct ItemData;

class SlotList {
public:
    virtual ~SlotList() = default;

    virtual std::size_t SlotCount() const = 0;
    // The goods in slot i, or nothing for an empty slot.
    virtual const ItemData* SlotData(std::size_t i) const = 0;
    virtual int SlotItemCount(std::size_t i) const = 0;
    // Puts `count` units of `data` into slot i and refreshes its display.
    virtual void SetSlot(std::size_t i, const ItemData& data, int count) = 0;
};

}  // namespace game
