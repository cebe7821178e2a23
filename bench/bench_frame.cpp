// Cost of one headless frame, with the number of heap allocations per frame in steady state
// (the goal is none): 1,000 objects whose component moves its transform every frame,
// 1,000 routines waiting for the next frame, and 200 endless tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Vec3;

// Walks back and forth along x, a little work per frame like a creature's update.
class Walker : public engine::Component {
protected:
    void update() override {
        engine::Transform& t = transform();
        Vec3 p = t.localPosition();
        p.x += direction_ * engine::Time::deltaTime();
        if (p.x > 5 || p.x < -5) direction_ = -direction_;
        t.setLocalPosition(p);
    }

private:
    float direction_ = 1;
};

// Keeps one routine alive that waits for the next frame, over and over.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    engine::Routine tick() {
        for (;;) {
            co_await engine::NextFrame();
            ++ticks;
        }
    }

protected:
    void start() override { startRoutine(tick()); }
};

// An engine with an empty scene; the log stays quiet.
std::unique_ptr<engine::Engine> makeEngine() {
    engine::Log::setEchoToStderr(false);
    auto e = std::make_unique<engine::Engine>();
    e->scenes().openEmpty("Bench");
    return e;
}

// Runs frames under the benchmark's timer and reports allocations per frame.
void runFrames(benchmark::State& state, engine::Engine& e) {
    e.frames(10);  // starts, first steps and list growth happen here
    const benchalloc::AllocationScope allocations;
    for (auto _ : state) e.frame();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
}

void BM_FrameThousandUpdatingObjects(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < 1000; ++i) engine::GameObject::create("Walker " + std::to_string(i)).addComponent<Walker>();
    runFrames(state, *e);
}
BENCHMARK(BM_FrameThousandUpdatingObjects);

void BM_FrameThousandRoutinesWaitingNextFrame(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < 1000; ++i) engine::GameObject::create("Ticker " + std::to_string(i)).addComponent<Ticker>();
    runFrames(state, *e);
}
BENCHMARK(BM_FrameThousandRoutinesWaitingNextFrame);

void BM_FrameTwoHundredTweens(benchmark::State& state) {
    auto e = makeEngine();
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& o = engine::GameObject::create("Tweened " + std::to_string(i));
        switch (i % 4) {
            case 0:
                engine::Tweens::moveLocal(o.transform(), {1, 2, 3}, 1.0f).setLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1: engine::Tweens::scale(o.transform(), 2.0f, 0.7f).setLoops(-1); break;
            case 2:
                engine::Tweens::rotateLocal(o.transform(), {0, 90, 0}, 1.3f).setLoops(-1, engine::LoopType::Yoyo);
                break;
            default:
                engine::Tweens::sequence(o)
                    .append(engine::Tweens::punchScale(o.transform(), {0.5f, 0.5f, 0.5f}, 0.5f))
                    .append(engine::Tweens::shakePosition(o.transform(), 0.5f, 0.2f, 30))
                    .setLoops(-1);
                break;
        }
    }
    runFrames(state, *e);
}
BENCHMARK(BM_FrameTwoHundredTweens);

}  // namespace
