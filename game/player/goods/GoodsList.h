// A list of goods slots owned by the player: the inventory, the warehouse, the hero's
// equipment, a station's ingredient or recipe slots, the shop's sell list (the one list whose
// length changes: a slot is appended for goods put into it and removed when they leave). It
// keeps the store rules: where added goods go (onto the first stack of their kind below 20,
// else into the first empty slot), whether they fit, taking one unit away, and the use locks
// of kinds (a potion kind drunk in a fight is locked while its cooldown runs, wherever its
// goods are moved).
//
// Interface slot elements show a slot and listen to its changes; the list knows them only as
// listeners, which drop out once they answer that their owner is gone.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "game/player/goods/GoodsSlot.h"

namespace game {

class GoodsList {
public:
    // What a listener is told: the goods of slot `Slot` changed, or (Removed) that slot left
    // the list and every slot after it moved one place down.
    struct Change {
        std::size_t Slot = 0;
        bool Removed = false;
    };
    // Told every change; answers false once its owner is gone.
    using Listener = std::function<bool(const Change&)>;

    GoodsList() = default;
    GoodsList(std::size_t count, SlotRule rule = {}) { Resize(count, rule); }
    // A list of slots with a rule each (the equipment).
    explicit GoodsList(std::vector<SlotRule> rules);

    // Every slot empty, the list `count` slots long, each with `rule`; no use locks. Slots past
    // `count` are removed (listeners are told, last slot first).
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
    // A new last slot holding `data` (not null) and `count`, taking any goods; its position.
    std::size_t Append(const ItemData* data, int count);
    // Takes slot i out of the list; the slots after it move one place down.
    void Remove(std::size_t i);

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

    // A listener added while the list is telling the others is told the same change.
    void Listen(Listener listener) { mListeners.push_back({std::move(listener), false}); }

private:
    struct Entry {
        Listener call;
        bool gone = false;  // answered false; erased once no change is being told
    };

    void Changed(Change change);

    std::vector<GoodsSlot> mSlots;
    std::vector<SlotRule> mRules;
    std::vector<ItemType> mLockedKinds;
    // A deque: listeners added during a call leave the running one where it is.
    std::deque<Entry> mListeners;
    int mTelling = 0;  // nested Changed calls under way
    bool mAnyGone = false;
};

}  // namespace game
