// A real battle map headless: the forest with the warrior and 0 to 80 enemies fighting
// (bench/BattleSetup.h). Reports the frame logic time and the heap allocations per frame in
// steady state (goal: none), beside BM_NavChase25 in bench_nav.cpp (20 enemies within 5
// times its cost).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/AllocationCounter.h"
#include "bench/BattleSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Screen.h"
#include "game/GameSetup.h"
#include "game/combat/Fight.h"

namespace {

struct Battle {
    std::unique_ptr<engine::Engine> eng;

    explicit Battle(int enemies) {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        eng = std::make_unique<engine::Engine>();
        eng->scenes().openEmpty("Bench");
        benchfight::StartBattle(*eng, "FightMapForest", enemies);
        // Everyone has come up and is fighting, and the pool holds as many numbers and
        // sparks as the crowd keeps in the air at once.
        eng->frames(60 * 30);
    }
    ~Battle() {
        eng.reset();
        benchfight::EndBattle();
    }
};

void BM_Fight(benchmark::State& state) {
    engine::Log::setEchoToStderr(false);
    Battle battle(static_cast<int>(state.range(0)));
    // BENCH_ALLOC_TRACE=1: the call stack of every allocation of 100 s of fighting goes to
    // standard error, to find what still allocates.
    if (std::getenv("BENCH_ALLOC_TRACE")) {
        benchalloc::setTracing(true);
        battle.eng->frames(6000);
        benchalloc::setTracing(false);
    }
    const float heroDamage = benchfight::HeroDamage(), enemyDamage = benchfight::EnemyDamage();
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        benchalloc::AllocationScope scope;
        battle.eng->frame();
        allocations += scope.count();
        ++frames;
    }
    const double seconds = static_cast<double>(frames) / 60.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["enemies"] = static_cast<double>(game::Fight::instance.get()->mEnemies.size());
    // Proof that everyone fights while measured: damage per second of game time.
    state.counters["hero_dps"] = (benchfight::HeroDamage() - heroDamage) / seconds;
    state.counters["enemies_dps"] = (benchfight::EnemyDamage() - enemyDamage) / seconds;
    engine::Log::setEchoToStderr(true);
}
BENCHMARK(BM_Fight)->Arg(0)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
