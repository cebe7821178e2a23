/*
 * Stages a fight through process-wide state: the team and waves are set before the map loads, then
 * enemies are spawned into the running fight. The damage readers return running totals from that
 * fight, so callers subtract a starting figure, and they need it still loaded. EndBattle resets
 * the team and the waves.
 */
#include "bench/BattleSetup.h"

#include "bench/BenchDataFolder.h"

#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/creatures/CharacterBar.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/services/GameTables.h"

namespace benchfight {
namespace {

void MakeTough(game::Character& c) {
    engine::ui::Slider& gauge = *c.mCharacterBar.get()->mHealth.get();
    gauge.setMaxValue(1e9f);
    gauge.setValue(1e9f);
}

}  // namespace

void StartBattle(engine::Engine& eng, const std::string& map, int enemies) {
    benchdata::UseOwnDataFolder();
    game::InitGameTables();
    game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
    game::Fight::Set({}, 0);  // no waves: only the enemies spawned here fight
    eng.scenes().loadNow(map);
    eng.frames(2);
    game::Fight& fight = *game::Fight::instance.get();
    game::HeroFight& hero = *fight.mHero.front().get();
    MakeTough(hero);
    using game::EnemyType;
    const EnemyType kinds[] = {EnemyType::Goblin,     EnemyType::OrcWarrior, EnemyType::OrcHunter, EnemyType::Spider,
                               EnemyType::GoblinMage, EnemyType::Skeleton,   EnemyType::OrcScout,  EnemyType::OrcShaman};
    game::EnemyGenerator& generator = *fight.mGenerator.get();
    // The kinds repeat every eight: 20 enemies give two of each, plus a third of the first four. A
    // null spawn is skipped, so fewer may appear.
    for (int i = 0; i < enemies; ++i)
        if (game::Enemy* e = generator.SpawnEnemy(kinds[i % 8], 3)) MakeTough(*e);
    if (!fight.mEnemies.empty())
        if (game::Enemy* first = fight.mEnemies.front().get()) hero.SetTarget(first);
}

float EnemyDamage() {
    float sum = 0;
    // An enemy that leaves the list takes its total with it, so the sum is complete only while
    // nobody is removed.
    for (const auto& e : game::Fight::instance.get()->mEnemies)
        if (const game::Enemy* enemy = e.get()) sum += enemy->TotalAddedFightDamage;
    return sum;
}

float HeroDamage() { return game::Fight::instance.get()->mHero.front().get()->TotalAddedFightDamage; }

void EndBattle() {
    game::Team::Instance() = game::Team{};
    game::Fight::Set({}, 0);
}

}  // namespace benchfight
