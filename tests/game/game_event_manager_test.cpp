// The event bus: order, duplicates, removal of a whole key, a throwing listener, and listeners
// that change the bus while it dispatches.
#include "game/core/GameEventManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using game::GameEventManager;
using Event = GameEventManager::Event;

// Checks the event bus with listeners that append their names to one string, so a single
// comparison shows which of them ran, how often and in what order. The bus is shared by the whole
// process, so it is emptied before and after each test; the listeners also point into the fixture
// and must not outlive it. For changes made during a dispatch the tests hold two rules apart:
// added listeners and a removed key count from the next dispatch, while a Subscription that ends
// is skipped at once.
class GameEventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { GameEventManager::Reset(); }
    void TearDown() override { GameEventManager::Reset(); }

    // The name is copied into the action, but calls is reached through this, so the action can run
    // only while the fixture lives.
    GameEventManager::Action record(const std::string& name) {
        return [this, name] { calls += name; };
    }

    std::string calls;
};

// The numbers are written out so that inserting or reordering an event fails here instead of
// silently shifting the ones after it.
TEST_F(GameEventManagerTest, EventsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<std::int32_t>(Event::ClickChangeCharacterButton), 0);
    EXPECT_EQ(static_cast<std::int32_t>(Event::RangedObjectDestroyed), 1);
    EXPECT_EQ(static_cast<std::int32_t>(Event::RequestSaveData), 2);
    EXPECT_EQ(static_cast<std::int32_t>(Event::RequestLoadData), 3);
    EXPECT_EQ(static_cast<std::int32_t>(Event::DataSaved), 4);
    EXPECT_EQ(static_cast<std::int32_t>(Event::DataLoaded), 5);
    static_assert(sizeof(Event) == 4);
}

TEST_F(GameEventManagerTest, ListenersRunInOrderAndTwiceWhenAddedTwice) {
    // Held in a variable so that the very same action can be added twice; the bus keeps two
    // entries and does not merge them.
    const auto a = record("a");
    GameEventManager::AddListener(Event::RequestSaveData, a);
    GameEventManager::AddListener(Event::RequestSaveData, record("b"));
    GameEventManager::AddListener(Event::RequestSaveData, a);
    GameEventManager::AddListener(Event::DataSaved, record("other"));
    GameEventManager::Dispatch(Event::RequestSaveData);
    EXPECT_EQ(calls, "aba");
    GameEventManager::Dispatch(Event::RequestSaveData);
    // calls is not cleared in between, so the second run adds another "aba".
    EXPECT_EQ(calls, "abaaba");
}

TEST_F(GameEventManagerTest, DispatchWithoutListenersDoesNothing) {
    GameEventManager::Dispatch(Event::RangedObjectDestroyed);
    // Removing such a key must do nothing, and the dispatch after it must still find an empty
    // list.
    GameEventManager::RemoveListener(Event::DataSaved);  // a key that never had listeners
    GameEventManager::Dispatch(Event::DataSaved);
    EXPECT_EQ(calls, "");
}

TEST_F(GameEventManagerTest, RemoveListenerRemovesEveryActionOfTheKeyOnly) {
    GameEventManager::AddListener(Event::DataLoaded, record("tutorial"));
    GameEventManager::AddListener(Event::DataLoaded, record("options"));
    GameEventManager::AddListener(Event::RequestLoadData, record("load"));
    // Takes the key and no action, so both listeners go at once, while the one for RequestLoadData
    // stays. The key can be used again straight away.
    GameEventManager::RemoveListener(Event::DataLoaded);
    GameEventManager::Dispatch(Event::DataLoaded);
    EXPECT_EQ(calls, "");

    GameEventManager::AddListener(Event::DataLoaded, record("a"));
    GameEventManager::Dispatch(Event::DataLoaded);
    GameEventManager::Dispatch(Event::RequestLoadData);
    EXPECT_EQ(calls, "aload");
}

TEST_F(GameEventManagerTest, AThrowingListenerStopsTheRestAndReachesTheDispatcher) {
    GameEventManager::AddListener(Event::RequestSaveData, record("first"));
    GameEventManager::AddListener(Event::RequestSaveData, [] { throw std::runtime_error("disk full"); });
    GameEventManager::AddListener(Event::RequestSaveData, record("never"));
    // The exception passes through Dispatch to its caller, and the third listener is not reached.
    EXPECT_THROW(GameEventManager::Dispatch(Event::RequestSaveData), std::runtime_error);
    EXPECT_EQ(calls, "first");
    // The bus is unharmed: the next dispatch runs the same list again.
    EXPECT_THROW(GameEventManager::Dispatch(Event::RequestSaveData), std::runtime_error);
    EXPECT_EQ(calls, "firstfirst");
}

TEST_F(GameEventManagerTest, ChangesMadeDuringADispatchCountFromTheNextOne) {
    GameEventManager::AddListener(Event::DataLoaded, [this] {
        calls += "a";
        // Adds to the list that is being run. The new entry must wait, so the result is "ab" and
        // not "abadded".
        GameEventManager::AddListener(Event::DataLoaded, record("added"));
    });
    GameEventManager::AddListener(Event::DataLoaded, record("b"));
    GameEventManager::Dispatch(Event::DataLoaded);
    EXPECT_EQ(calls, "ab");
    calls.clear();

    // A listener that removes its own key (the tutorial does when it ends): the others of this
    // dispatch still run, none is left for the next.
    GameEventManager::Reset();
    // The Reset before this drops the listener that adds another at each run; it would otherwise
    // mix into this part.
    GameEventManager::AddListener(Event::DataLoaded, [this] {
        calls += "end";
        GameEventManager::RemoveListener(Event::DataLoaded);
    });
    GameEventManager::AddListener(Event::DataLoaded, record("panel"));
    GameEventManager::Dispatch(Event::DataLoaded);
    GameEventManager::Dispatch(Event::DataLoaded);
    EXPECT_EQ(calls, "endpanel");

    // A listener that dispatches another event runs it at once, inside its own call.
    GameEventManager::Reset();
    calls.clear();
    GameEventManager::AddListener(Event::RequestSaveData, [this] {
        calls += "save,";
        // The nested dispatch finishes before the outer listener goes on, so "saved," lands
        // between "save," and "done".
        GameEventManager::Dispatch(Event::DataSaved);
        calls += "done";
    });
    GameEventManager::AddListener(Event::DataSaved, record("saved,"));
    GameEventManager::Dispatch(Event::RequestSaveData);
    EXPECT_EQ(calls, "save,saved,done");
}

TEST_F(GameEventManagerTest, ASubscriptionTakesItsActionOffTheBusWhenItGoes) {
    {
        GameEventManager::Subscription panel = GameEventManager::Subscribe(Event::DataLoaded, record("panel"));
        GameEventManager::AddListener(Event::DataLoaded, record("tutorial"));
        // The entry keeps its place ahead of "tutorial" when its Subscription moves. Resetting the
        // old variable must not take it off the bus.
        GameEventManager::Subscription moved = std::move(panel);  // the moved-from one owns nothing
        panel.reset();
        GameEventManager::Dispatch(Event::DataLoaded);
        EXPECT_EQ(calls, "paneltutorial");
    }
    GameEventManager::Dispatch(Event::DataLoaded);
    // Leaving the block ended the moved Subscription, which took off its own action and left the
    // plain listener of the same key.
    EXPECT_EQ(calls, "paneltutorialtutorial");
    EXPECT_EQ(GameEventManager::ListenerCount(Event::DataLoaded), 1u);

    // Removing the key takes subscribed actions too; their subscriptions then end quietly.
    GameEventManager::Subscription late = GameEventManager::Subscribe(Event::DataLoaded, record("late"));
    GameEventManager::RemoveListener(Event::DataLoaded);
    late.reset();
    GameEventManager::Dispatch(Event::DataLoaded);
    EXPECT_EQ(calls, "paneltutorialtutorial");
}

TEST_F(GameEventManagerTest, AListenerThatEndsSubscriptionsWhileCalledIsSafe) {
    // The first listener closes a panel: both its own and a later panel's subscriptions end.
    GameEventManager::Subscription first, second;
    first = GameEventManager::Subscribe(Event::DataLoaded, [&] {
        calls += "first,";
        // Ends the subscription of the action now running. The action still has to reach second
        // after this, so the bus must keep it alive until it returns.
        first.reset();
        second.reset();
    });
    second = GameEventManager::Subscribe(Event::DataLoaded, record("second"));
    GameEventManager::AddListener(Event::DataLoaded, record("after"));
    GameEventManager::Dispatch(Event::DataLoaded);
    // "second" is skipped although the dispatch had already begun. RemoveListener differs: in the
    // test above, the rest of that dispatch still ran.
    EXPECT_EQ(calls, "first,after");
    GameEventManager::Dispatch(Event::DataLoaded);
    EXPECT_EQ(calls, "first,afterafter");
}

}  // namespace
