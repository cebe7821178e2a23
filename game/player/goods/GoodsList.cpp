/*
 * Keeps slots and their rules in two vectors of equal length and reports slot changes to listeners
 * through Changed. Adding and removing units goes through Set and AddCount, so no caller has to
 * notify anyone itself. CanAdd and CanAddAll work out what Add would achieve without touching the
 * slots, which matters because Add does not report units it could not place.
 */
#include "game/player/goods/GoodsList.h"

#include <algorithm>

#include "game/core/Content.h"

namespace game {

// mSlots is declared before mRules, so the size is read before the vector is moved away; swapping
// the two members would break this.
GoodsList::GoodsList(std::vector<SlotRule> rules) : mSlots(rules.size()), mRules(std::move(rules)) {}

// Shrinking from 5 slots to 3 removes slot 4, then slot 3, and Clear then reports slots 0 to 2.
// The new rules are in place before Clear, so listeners it calls read those.
void GoodsList::Resize(std::size_t count, SlotRule rule) {
    while (mSlots.size() > count) Remove(mSlots.size() - 1);
    mRules.assign(count, rule);
    mSlots.resize(count);
    Clear();
}

void GoodsList::Clear() {
    mLockedKinds.clear();
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        mSlots[i] = GoodsSlot{};
        // Slots are emptied and reported one by one, so a listener told about slot 0 may still
        // find goods in slot 1.
        Changed({i});
    }
}

void GoodsList::Set(std::size_t i, const ItemData* data, int count) {
    mSlots[i] = data ? GoodsSlot{data, count} : GoodsSlot{};
    Changed({i});
}

// Checks no limits and does not empty a slot at zero: the caller keeps the count between 1 and
// MaxStack and uses SetEmpty for the last unit.
void GoodsList::AddCount(std::size_t i, int n) {
    mSlots[i].Count += n;
    Changed({i});
}

std::size_t GoodsList::Append(const ItemData* data, int count) {
    mSlots.push_back(GoodsSlot{data, count});
    mRules.push_back({});
    Changed({mSlots.size() - 1});
    return mSlots.size() - 1;
}

void GoodsList::Remove(std::size_t i) {
    mSlots.erase(mSlots.begin() + static_cast<std::ptrdiff_t>(i));
    mRules.erase(mRules.begin() + static_cast<std::ptrdiff_t>(i));
    // Told after both erasures, so i now names the slot that followed, or lies one past the end if
    // the last slot went.
    Changed({i, true});
}

void GoodsList::Changed(Change change) {
    // Walk by position: a listener may add listeners (the deque keeps the running one in
    // place) or change the list again (a nested walk). Listeners that answered false are
    // only erased once the outermost walk is over, so none is destroyed while it runs.
    ++mTelling;
    for (std::size_t l = 0; l < mListeners.size(); ++l) {
        // A nested walk may have marked this entry already, and it must not be called again after
        // answering false.
        if (mListeners[l].gone) continue;
        if (!mListeners[l].call(change)) {
            mListeners[l].gone = true;
            mAnyGone = true;
        }
    }
    if (--mTelling == 0 && mAnyGone) {
        mAnyGone = false;
        std::erase_if(mListeners, [](const Entry& e) { return e.gone; });
    }
}

void GoodsList::Add(ItemType kind, int count) {
    const ItemData* record = Content::GetItemData(kind);
    if (!record) return;
    // The search starts afresh for each unit. Adding 3 to a stack of 19 with one empty slot fills
    // the stack to 20, opens the empty slot with the second unit and puts the third on top of it.
    for (int unit = 0; unit < count; ++unit) {
        std::size_t target = mSlots.size();
        if (record->Stackable)
            for (std::size_t i = 0; i < mSlots.size(); ++i)
                if (mSlots[i].Kind() == kind && mSlots[i].Count < GoodsSlot::MaxStack) {
                    target = i;
                    break;
                }
        if (target < mSlots.size()) {
            AddCount(target, 1);
            continue;
        }
        for (std::size_t i = 0; i < mSlots.size(); ++i)
            if (mSlots[i].IsEmpty()) {
                target = i;
                break;
            }
        if (target == mSlots.size()) return;  // no place left: callers ask CanAdd first
        Set(target, record, 1);
    }
}

// With a single kind the filling order does not matter, so summing the room is enough: a stack of
// 17 and one empty slot hold 3 + 20 = 23 more units.
bool GoodsList::CanAdd(ItemType kind, int count) const {
    if (count <= 0) return false;
    const ItemData* record = Content::GetItemData(kind);
    if (!record) return false;
    int room = 0;
    for (const GoodsSlot& s : mSlots) {
        if (s.IsEmpty()) room += record->Stackable ? GoodsSlot::MaxStack : 1;
        else if (record->Stackable && s.Kind() == kind) room += GoodsSlot::MaxStack - s.Count;
    }
    return room >= count;
}

// Kinds compete for the same empty slots, so separate CanAdd calls are not enough: with one empty
// slot, two different new kinds each fit alone but not together. The placing is therefore played
// through on a copy; an empty request fits.
bool GoodsList::CanAddAll(const std::vector<std::pair<ItemType, int>>& goods) const {
    struct Place {
        ItemType kind;
        int count;
    };
    std::vector<Place> places;
    places.reserve(mSlots.size());
    // An empty slot carries Count 1, so it is copied as 0 to keep the first unit placed there from
    // counting as two.
    for (const GoodsSlot& s : mSlots) places.push_back({s.Kind(), s.IsEmpty() ? 0 : s.Count});
    for (const auto& [kind, count] : goods) {
        const ItemData* record = Content::GetItemData(kind);
        if (!record || count <= 0) return false;
        for (int unit = 0; unit < count; ++unit) {
            Place* target = nullptr;
            if (record->Stackable)
                for (Place& p : places)
                    if (p.kind == kind && p.count < GoodsSlot::MaxStack) {
                        target = &p;
                        break;
                    }
            if (!target)
                for (Place& p : places)
                    if (p.kind == ItemType::None) {
                        target = &p;
                        p.kind = kind;
                        break;
                    }
            if (!target) return false;
            ++target->count;
        }
    }
    return true;
}

void GoodsList::RemoveOne(ItemType kind) {
    for (std::size_t i = 0; i < mSlots.size(); ++i)
        if (mSlots[i].Kind() == kind) {
            if (mSlots[i].Count <= 1) SetEmpty(i);
            else AddCount(i, -1);
            return;
        }
}

bool GoodsList::RemoveOneAt(std::size_t i, const ItemData& record) {
    // Compares the record's address, so an index that has become stale, through a removal or a
    // swap, takes nothing from other goods.
    if (i >= mSlots.size() || mSlots[i].Data != &record) return false;
    if (mSlots[i].Count < 2) SetEmpty(i);
    else AddCount(i, -1);
    return true;
}

bool GoodsList::HasEmptySlots(int count) const {
    const auto empty = std::count_if(mSlots.begin(), mSlots.end(), [](const GoodsSlot& s) { return s.IsEmpty(); });
    return empty >= count;
}

int GoodsList::CountOf(ItemType kind) const {
    int n = 0;
    for (const GoodsSlot& s : mSlots)
        if (s.Kind() == kind) n += s.Count;
    return n;
}

void GoodsList::LockUse(ItemType kind) {
    // Locks do not nest: a kind is stored once, and one UnlockUse frees it however often it was
    // locked.
    if (!IsUseLocked(kind)) mLockedKinds.push_back(kind);
}

void GoodsList::UnlockUse(ItemType kind) { std::erase(mLockedKinds, kind); }

bool GoodsList::IsUseLocked(ItemType kind) const {
    return std::find(mLockedKinds.begin(), mLockedKinds.end(), kind) != mLockedKinds.end();
}

}  // namespace game
