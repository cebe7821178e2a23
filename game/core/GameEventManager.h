// The game's event bus: saving and loading are requested and announced through it, and a few
// panels talk to the fight controller. Keys are a small enumeration; each key holds an ordered
// list of parameterless actions.
//
//     GameEventManager::AddListener(GameEventManager::Event::DataLoaded, [this] { refresh(); });
//     GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
//
// Listeners are held by the bus, not by whoever added them: a component that goes away must
// remove its key's listeners itself (which removes everyone else's on that key too).
#pragma once

#include <cstdint>
#include <functional>

namespace game {

class GameEventManager {
public:
    enum class Event : std::int32_t {
        ClickChangeCharacterButton = 0,
        RangedObjectDestroyed = 1,
        RequestSaveData = 2,
        RequestLoadData = 3,
        DataSaved = 4,
        DataLoaded = 5,
    };

    using Action = std::function<void()>;

    // Appends the action to the key's list. Adding the same action twice makes it run twice.
    static void AddListener(Event key, Action action);

    // Removes every action of the key. A key that never had listeners is ignored.
    static void RemoveListener(Event key);

    // Runs the key's actions synchronously, in the order they were added; nothing when there
    // are none. The list is taken as it stands when the dispatch starts: actions added or
    // removed by a listener during the dispatch take effect from the next dispatch on. An
    // exception thrown by an action stops the remaining ones and propagates to the caller.
    static void Dispatch(Event key);

    // Forgets every listener of every key (tests, and the start of a new game process).
    static void Reset();
};

}  // namespace game
