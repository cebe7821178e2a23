// The game's event bus: saving and loading are requested and announced through it, and a few
// panels talk to the fight controller. Keys are a small enumeration; each key holds an ordered
// list of parameterless actions.
//
//     GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
//
// A component listens through a subscription it keeps as a member; the action leaves the bus
// when the subscription is destroyed with its component, so the bus never calls a panel of a
// scene that is gone:
//
//     mOnLoaded = GameEventManager::Subscribe(GameEventManager::Event::DataLoaded, [this] { refresh(); });
//
// AddListener adds an action for the rest of the run (or until its key is removed).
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

    // Owns one action on the bus: removes it when destroyed or reset. An empty subscription
    // owns nothing; a copy is empty (a copied component subscribes anew when it wakes).
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription& other) {
            if (this != &other) reset();
            return *this;
        }
        ~Subscription() { reset(); }

        // Takes the action off the bus (at once: a dispatch under way does not call it any more).
        void reset();
        explicit operator bool() const { return mId != 0; }

    private:
        friend class GameEventManager;
        Subscription(Event key, std::uint64_t id) : mKey(key), mId(id) {}
        Event mKey = Event::ClickChangeCharacterButton;
        std::uint64_t mId = 0;
    };

    // Appends the action to the key's list. Adding the same action twice makes it run twice.
    static void AddListener(Event key, Action action);

    // Appends the action like AddListener; it stays until the returned subscription goes.
    [[nodiscard]] static Subscription Subscribe(Event key, Action action);

    // Like Subscribe, but the action runs before every action the key holds so far (work that
    // must be done before the others react, such as putting goods back before a save).
    [[nodiscard]] static Subscription SubscribeFirst(Event key, Action action);

    // Removes every action of the key, subscribed ones included. A key that never had
    // listeners is ignored.
    static void RemoveListener(Event key);

    // Runs the key's actions synchronously, in the order they were added; nothing when there
    // are none. The list is taken as it stands when the dispatch starts: actions added or
    // removed by RemoveListener during the dispatch take effect from the next dispatch on; an
    // action whose subscription ends during the dispatch is not called any more. An exception
    // thrown by an action stops the remaining ones and propagates to the caller.
    static void Dispatch(Event key);

    // The number of actions the key holds now (for tests of who listens).
    static std::size_t ListenerCount(Event key);

    // Forgets every listener of every key (tests, and the start of a new game process).
    static void Reset();
};

}  // namespace game
