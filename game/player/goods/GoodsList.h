// A list of goods slots owned by the player: the inventory, the warehouse, the hero's
// equipment, a station's ingredient or recipe slots. It keeps the store rules: where added
// goods go (onto the first stack of their kind below 20, else into the first empty slot),
// whether they fit, taking one unit away, and the use locks of kinds (a potion kind drunk in a
// fight is locked while its cooldown runs, wherever its goods are moved).
//
// Interface slot elements show a slot and listen to its changes; the list knows them only as
// listeners, which drop out once they answer that their owner is gone.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "game/player/goods/GoodsSlot.h"

namespace game {

class GoodsList {
public:
    // Told the position of a slot whose goods changed; answers false once its owner is gone.
    using Listener = std::function<bool(std::size_t)>;

    GoodsList() = default;
    GoodsList(std::size_t count, SlotRule rule = {}) { Resize(count, rule); }
    // A list of slots with a rule each (the equipment).
    explicit GoodsList(std::vector<SlotRule> rules);

    // Every slot empty, the list `count` slots long, each with `rule`; no use locks.
    void Resize(std::size_t count, SlotRule rule = {});
    // Every slot empty, no use locks; the length and rules stay.
    void Clear();

    std::size_t Size() const { return mSlots.size(); }
    const GoodsSlot& At(std::size_t i) const { return mSlots[i]; }
    const SlotRule& Rule(std::size_t i) const { return mRules[i]; }

    // The equipment: goods that come in must suit the wearer.
    bool Worn = false;

    // One slot's goods (count 1..20; empty with null).
    void Set(std::size_t i, const ItemData* data, int count);
    void SetEmpty(std::size_t i) { Set(i, nullptr, 1); }
    void AddCount(std::size_t i, int n);

    // Adds `count` units of `kind`, one by one: onto the first stack of it below 20 when the
    // kind stacks, else into the first empty slot; a unit with no place is lost, so callers
    // ask CanAdd first.
    void Add(ItemType kind, int count);
    // Whether Add(kind, count) would place every unit; false for a count below 1.
    bool CanAdd(ItemType kind, int count) const;
    // Whether all of `goods` (kind, count) fit together, placed as Add places them.
    bool CanAddAll(const std::vector<std::pair<ItemType, int>>& goods) const;
    // The first slot holding `kind` loses one unit.
    void RemoveOne(ItemType kind);
    // Slot i loses one unit if it holds exactly `record`; false when it does not.
    bool RemoveOneAt(std::size_t i, const ItemData& record);
    bool HasEmptySlots(int count) const;
    // Units of `kind` over the list.
    int CountOf(ItemType kind) const;

    void LockUse(ItemType kind);
    void UnlockUse(ItemType kind);
    bool IsUseLocked(ItemType kind) const;

    void Listen(Listener listener) { mListeners.push_back(std::move(listener)); }

private:
    void Changed(std::size_t i);

    std::vector<GoodsSlot> mSlots;
    std::vector<SlotRule> mRules;
    std::vector<ItemType> mLockedKinds;
    std::vector<Listener> mListeners;
};

}  // namespace game
