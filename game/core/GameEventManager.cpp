/*
 * Keeps one process-wide table from event key to an ordered list of shared entries and calls a
 * key's actions in list order. Subscribing hands out a Subscription holding the key and a unique
 * id, which reset later uses to find the entry. Dispatch works on a snapshot, so an action added
 * meanwhile first runs at the next dispatch, while one unsubscribed meanwhile is skipped through
 * its shared flag.
 */
#include "game/core/GameEventManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {
namespace {

struct Entry {
    std::uint64_t id = 0;  // 0 for actions added without a subscription
    GameEventManager::Action action;
    bool unsubscribed = false;  // its subscription ended; a dispatch under way skips it
};

using ActionList = std::vector<std::shared_ptr<Entry>>;

// Each key's list is never changed in place: adding or removing builds a new list and swaps it
// in, so a dispatch keeps the list it started with alive and unchanged however its listeners
// edit the bus, and dispatching itself copies nothing.
std::map<GameEventManager::Event, std::shared_ptr<const ActionList>>& events() {
    static std::map<GameEventManager::Event, std::shared_ptr<const ActionList>> table;
    return table;
}

// Starts at 1 because id 0 marks both a plain listener and an empty Subscription.
std::uint64_t gNextId = 1;

void Insert(GameEventManager::Event key, std::shared_ptr<Entry> entry, bool first) {
    std::shared_ptr<const ActionList>& list = events()[key];
    auto updated = list ? std::make_shared<ActionList>(*list) : std::make_shared<ActionList>();
    updated->insert(first ? updated->begin() : updated->end(), std::move(entry));
    list = std::move(updated);
}

void Append(GameEventManager::Event key, std::shared_ptr<Entry> entry) { Insert(key, std::move(entry), false); }

}  // namespace

GameEventManager::Subscription::Subscription(Subscription&& other) noexcept
    : mKey(other.mKey), mId(std::exchange(other.mId, 0)) {}

GameEventManager::Subscription& GameEventManager::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the subscription held so far; overwriting its id first would leave that action
        // registered with no handle to remove it.
        reset();
        mKey = other.mKey;
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

void GameEventManager::Subscription::reset() {
    // Clearing the id first makes a repeated reset do nothing.
    const std::uint64_t id = std::exchange(mId, 0);
    if (id == 0) return;
    auto it = events().find(mKey);
    if (it == events().end() || !it->second) return;
    const ActionList& list = *it->second;
    const auto found = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->id == id; });
    if (found == list.end()) return;  // the key was removed meanwhile
    (*found)->unsubscribed = true;
    // The flag set above reaches a running dispatch, whose older list shares the same entry; this
    // copy serves later ones.
    auto updated = std::make_shared<ActionList>(list);
    // The iterator belongs to the old list, so its offset is carried over: a match at index 2
    // erases index 2 of the copy.
    updated->erase(updated->begin() + (found - list.begin()));
    it->second = std::move(updated);
}

void GameEventManager::AddListener(Event key, Action action) {
    Append(key, std::make_shared<Entry>(Entry{0, std::move(action), false}));
}

GameEventManager::Subscription GameEventManager::Subscribe(Event key, Action action) {
    const std::uint64_t id = gNextId++;
    Append(key, std::make_shared<Entry>(Entry{id, std::move(action), false}));
    return Subscription(key, id);
}

// A later call goes ahead of an earlier one, so the newest first subscriber runs first.
GameEventManager::Subscription GameEventManager::SubscribeFirst(Event key, Action action) {
    const std::uint64_t id = gNextId++;
    Insert(key, std::make_shared<Entry>(Entry{id, std::move(action), false}), true);
    return Subscription(key, id);
}

void GameEventManager::RemoveListener(Event key) {
    auto it = events().find(key);
    // Leaves the key with a null list, which the other functions treat as empty. Entries are not
    // flagged, so a dispatch already under way still runs them.
    if (it != events().end()) it->second.reset();
}

void GameEventManager::Dispatch(Event key) {
    auto it = events().find(key);
    if (it == events().end() || !it->second) return;
    const std::shared_ptr<const ActionList> actions = it->second;
    for (const std::shared_ptr<Entry>& entry : *actions) {
        if (!entry->unsubscribed && entry->action) entry->action();
    }
}

std::size_t GameEventManager::ListenerCount(Event key) {
    auto it = events().find(key);
    return it == events().end() || !it->second ? 0 : it->second->size();
}

// gNextId keeps counting, so a Subscription from before the reset cannot match an entry added
// afterwards.
void GameEventManager::Reset() { events().clear(); }

}  // namespace game
