#include "game/core/GameEventManager.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace game {
namespace {

using ActionList = std::vector<GameEventManager::Action>;

// Each key's list is never changed in place: adding builds a new list and swaps it in, so a
// dispatch keeps the list it started with alive and unchanged however its listeners edit the bus,
// and dispatching itself copies nothing.
std::map<GameEventManager::Event, std::shared_ptr<const ActionList>>& events() {
    static std::map<GameEventManager::Event, std::shared_ptr<const ActionList>> table;
    return table;
}

}  // namespace

void GameEventManager::AddListener(Event key, Action action) {
    std::shared_ptr<const ActionList>& entry = events()[key];
    auto updated = entry ? std::make_shared<ActionList>(*entry) : std::make_shared<ActionList>();
    updated->push_back(std::move(action));
    entry = std::move(updated);
}

void GameEventManager::RemoveListener(Event key) {
    auto it = events().find(key);
    if (it != events().end()) it->second.reset();
}

void GameEventManager::Dispatch(Event key) {
    auto it = events().find(key);
    if (it == events().end() || !it->second) return;
    const std::shared_ptr<const ActionList> actions = it->second;
    for (const Action& action : *actions) {
        if (action) action();
    }
}

void GameEventManager::Reset() { events().clear(); }

}  // namespace game
