/*
 * Pins down the frame on which a component's coroutine resumes after each kind of wait. Runner's
 * routines push frame numbers into its frames vector; the tests start a routine, step the engine
 * by hand and compare the list. The expected values rest on 60 frames to a second of game time, so
 * a wait of 0.5 seconds ends on frame 30.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A component whose routines record the frame they resumed on.
class Runner : public Component {
public:
    std::vector<std::int64_t> frames;
    RoutineHandle handle;
    bool flag = false;

    // Each wait is measured from the frame on which the last one ended, so waits(1, 2) records 60
    // and then 120.
    Routine waits(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Wait(seconds);
            frames.push_back(Time::frameCount());
        }
    }
    Routine nextFrames(int times) {
        for (int i = 0; i < times; ++i) {
            co_await NextFrame();
            frames.push_back(Time::frameCount());
        }
    }
    Routine stopsItself() {
        // The test stores handle only after startRoutine has returned, so this wait makes sure it
        // is set before the routine uses it.
        co_await NextFrame();
        stopRoutine(handle);
        frames.push_back(Time::frameCount());  // the step that asked for the stop still finishes
        co_await NextFrame();
        frames.push_back(-1);  // never reached
    }
    Routine untilFlag() {
        co_await Until([this] { return flag; });
        frames.push_back(Time::frameCount());
    }
    // Adds 100 to its frame number, and outer adds 200, so the shared list shows who wrote each
    // entry. Both resume on frame 30, giving 130 and then 230: the awaiting routine goes on in the
    // same frame.
    Routine inner() {
        co_await Wait(0.5f);
        frames.push_back(100 + Time::frameCount());
    }
    Routine outer() {
        co_await inner();
        frames.push_back(200 + Time::frameCount());
    }
    Routine endOfFrame(std::vector<std::string>& log) {
        log.push_back("before");
        co_await EndOfFrame();
        log.push_back("end");
    }
};

class LateProbe : public Component {
public:
    // Must be set before the first frame, as lateUpdate uses it without a null check.
    std::vector<std::string>* log = nullptr;

protected:
    void lateUpdate() override { log->push_back("late"); }
};

TEST_F(EngineTest, WaitResumesOnTheExactFrame) {
    struct Case {
        float seconds;
        int times;
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        {1.0f, 2, {60, 120}},
        {0.5f, 1, {30}},
        {0.0f, 2, {1, 2}},  // a zero wait still lasts one frame
        {1.0f / 60.0f, 3, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        // The expected numbers count from zero, so the frame counter has to restart for each case.
        Time::reset();
        Runner& r = make("R").addComponent<Runner>();
        r.startRoutine(r.waits(c.seconds, c.times));
        eng().frames(130);
        EXPECT_EQ(r.frames, c.expected) << "wait " << c.seconds;
        GameObject::destroy(&r.gameObject());
        // Destruction is deferred, so one more frame clears the object away before the next case.
        eng().frame();
    }
}

TEST_F(EngineTest, TimeScaleZeroFreezesWaitsButNotFrames) {
    Runner& r = make("R").addComponent<Runner>();
    r.startRoutine(r.waits(0.5f, 1));
    Runner& n = make("N").addComponent<Runner>();
    n.startRoutine(n.nextFrames(2));
    eng().frames(10);
    Time::setTimeScale(0);
    eng().frames(100);
    EXPECT_TRUE(r.frames.empty());
    EXPECT_EQ(n.frames, (std::vector<std::int64_t>{1, 2}));
    Time::setTimeScale(1);
    eng().frames(20);
    // 10 frames pass before the freeze and 100 during it, which count as frames but not as waiting
    // time. The remaining 20 complete the 30 that 0.5 seconds needs: 10 + 100 + 20 = 130.
    EXPECT_EQ(r.frames, (std::vector<std::int64_t>{130}));
}

TEST_F(EngineTest, StopFromInsideLetsTheStepFinish) {
    Runner& r = make("R").addComponent<Runner>();
    r.handle = r.startRoutine(r.stopsItself());
    eng().frames(5);
    EXPECT_EQ(r.frames, (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(eng().routines().isRunning(r.handle));
}

TEST_F(EngineTest, DeactivationAndDestructionStopRoutines) {
    Runner& a = make("A").addComponent<Runner>();
    a.startRoutine(a.nextFrames(10));
    Runner& b = make("B").addComponent<Runner>();
    b.startRoutine(b.nextFrames(10));
    eng().frames(2);
    a.gameObject().setActive(false);
    GameObject::destroy(&b.gameObject());
    eng().frames(3);
    // Reactivating does not revive a stopped routine: the list stays at 1 and 2.
    a.gameObject().setActive(true);
    eng().frames(3);
    EXPECT_EQ(a.frames, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(eng().routines().runningCount(), 0u);
}

TEST_F(EngineTest, UntilIsTestedOncePerFrame) {
    Runner& r = make("R").addComponent<Runner>();
    r.flag = true;  // already true: still waits for the next frame
    r.startRoutine(r.untilFlag());
    EXPECT_TRUE(r.frames.empty());
    eng().frame();
    EXPECT_EQ(r.frames, (std::vector<std::int64_t>{1}));
}

TEST_F(EngineTest, AwaitedRoutineRunsToItsEndFirst) {
    Runner& r = make("R").addComponent<Runner>();
    r.startRoutine(r.outer());
    eng().frames(40);
    EXPECT_EQ(r.frames, (std::vector<std::int64_t>{130, 230}));
}

TEST_F(EngineTest, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> log;
    GameObject& o = make("R");
    Runner& r = o.addComponent<Runner>();
    o.addComponent<LateProbe>().log = &log;
    eng().frame();  // start the probe
    // The probe has already logged a "late" in the frame above.
    log.clear();
    r.startRoutine(r.endOfFrame(log));
    eng().frame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "late", "end"}));
}

}  // namespace
