// Cost of the creature bars per frame: a battle with 25 creatures, each with its bar on a
// world-space canvas following it and a floating number rising over every fifth one, seen
// through a tilted camera. Each frame moves the creatures, runs the frame, builds the draw
// list and casts the pointer against the interface; reports heap allocations per frame in
// steady state (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"

namespace {

void BM_CreatureBarsFrame(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    game::registerComponents();
    engine::Screen::setSize(1280, 720);
    auto e = std::make_unique<engine::Engine>();
    e->scenes().openEmpty("FightMapForest");
    engine::GameObject& cam = engine::GameObject::create("Main Camera");
    cam.transform().setPosition({0, 8, -8});
    cam.transform().setEulerAngles({45, 0, 0});
    cam.addComponent<engine::Camera>().orthographicSize = 6;
    engine::GameObject::create("Pool");
    engine::GameObject::create("Pools").addComponent<game::PoolManager>();
    const engine::Json* goblin = game::Content::GetObject("Enemy/Goblin");
    const engine::Json* number = game::Content::GetObject("UI/CanvasDamage");
    if (!goblin || !number) {
        state.SkipWithError("no goblin or number template");
        return;
    }
    std::vector<engine::GameObject*> creatures;
    for (int i = 0; i < 25; ++i) {
        engine::GameObject* g = game::PoolManager::Create(goblin, {static_cast<float>(i % 5) * 2 - 4, 0, static_cast<float>(i / 5) * 2 - 4},
                                                          engine::Vec3::one(), {}, nullptr, "Goblin");
        auto* bar = g->find("Canvas")->getComponent<game::CharacterBar>();
        bar->Set([] {}, g);
        bar->SetCanvasVisible(true);
        bar->SetLevel(i);
        creatures.push_back(g);
    }
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (std::size_t i = 0; i < creatures.size(); ++i)
            creatures[i]->transform().translate({(frame / 60) % 2 ? 0.01f : -0.01f, 0, 0});
        if (frame % 12 == 0) {
            // A hit every fifth of a second: numbers come from the pool and go back to it.
            engine::GameObject* victim = creatures[static_cast<std::size_t>(frame / 12) % creatures.size()];
            engine::GameObject* n = game::PoolManager::Create(number, victim->transform().position(), {0.01f, 0.01f, 0.01f}, {},
                                                              nullptr, "CanvasDamage");
            n->getComponent<game::Damage>()->Set(12, victim, frame % 24 == 0);
        }
        e->frame();
        auto& ui = engine::ui::UiSystem::get();
        benchmark::DoNotOptimize(ui.drawList().size());
        benchmark::DoNotOptimize(ui.isOver({640, 360}));
    };
    // Warm up until the pool holds every number a second of hits needs.
    for (int i = 0; i < 240; ++i) step();
    const benchalloc::AllocationScope allocations;
    for (auto _ : state) step();
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
    e.reset();
}
BENCHMARK(BM_CreatureBarsFrame);

}  // namespace
