// A real battle map headless: the forest with the warrior and 5 to 80 enemies of mixed kinds
// (melee, archers, casters) chasing, striking, shooting and casting through their graphs.
// Hero and enemies are made too tough to fall, so every frame is mid-fight. Reports the
// frame logic time and the heap allocations per frame in steady state (goal: none), beside
// BM_NavChase25 in bench_nav.cpp (20 enemies within 5 times its cost).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Slider.h"
#include "game/GameSetup.h"
#include "game/combat/CharacterBar.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/startup/City.h"

namespace {

using game::EnemyType;

void MakeTough(game::Character& c) {
    engine::ui::Slider& gauge = *c.mCharacterBar.get()->mHealth.get();
    gauge.setMaxValue(1e9f);
    gauge.setValue(1e9f);
}

struct Battle {
    std::unique_ptr<engine::Engine> eng;

    explicit Battle(int enemies) {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        eng = std::make_unique<engine::Engine>();
        eng->scenes().openEmpty("Bench");
        game::City::InitTables();
        game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
        game::Fight::Set({}, 0);
        eng->scenes().loadNow("FightMapForest");
        eng->frames(2);
        game::Fight& fight = *game::Fight::instance.get();
        game::HeroFight& hero = *fight.mHero.front().get();
        MakeTough(hero);
        const EnemyType kinds[] = {EnemyType::Goblin,  EnemyType::OrcWarrior, EnemyType::OrcHunter,
                                   EnemyType::Spider,  EnemyType::GoblinMage, EnemyType::Skeleton,
                                   EnemyType::OrcScout, EnemyType::OrcShaman};
        game::EnemyGenerator& generator = *fight.mGenerator.get();
        for (int i = 0; i < enemies; ++i)
            if (game::Enemy* e = generator.SpawnEnemy(kinds[i % 8], 3)) MakeTough(*e);
        // The nearest enemy is the hero's target, as after a player's tap.
        if (!fight.mEnemies.empty())
            if (game::Enemy* first = fight.mEnemies.front().get()) hero.SetTarget(first);
        // Everyone has come up and is fighting, and the pool holds as many numbers and
        // sparks as the crowd keeps in the air at once.
        eng->frames(60 * 30);
    }
    ~Battle() {
        eng.reset();
        game::Team::Instance() = game::Team{};
        game::Fight::Set({}, 0);
    }
};

// Damage the enemies have dealt so far (to the hero: nobody else is on their side).
float EnemyDamage() {
    float sum = 0;
    for (const auto& e : game::Fight::instance.get()->mEnemies)
        if (const game::Enemy* enemy = e.get()) sum += enemy->TotalAddedFightDamage;
    return sum;
}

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
    game::HeroFight& hero = *game::Fight::instance.get()->mHero.front().get();
    const float heroDamage = hero.TotalAddedFightDamage, enemyDamage = EnemyDamage();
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
    state.counters["hero_dps"] = (hero.TotalAddedFightDamage - heroDamage) / seconds;
    state.counters["enemies_dps"] = (EnemyDamage() - enemyDamage) / seconds;
    engine::Log::setEchoToStderr(true);
}
BENCHMARK(BM_Fight)->Arg(0)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace
