// Every enemy kind fights through its own graph on a real battle map, against the real hero:
// it comes for him, strikes him or shoots or casts at him from range, bosses use their
// special (a stunning blow or a summon), and once killed its graph is held where it died
// and hurts him no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/StateMachine.h"
#include "game/combat/tasks/EnemyStateBehaviours.h"
#include "game/core/EnumNames.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using game::EnemyType;
using game::HeroType;

enum class Fights { Melee, Ranged };
enum class Special { None, Stun, Summon };

struct Kind {
    EnemyType type;
    const char* map;
    Fights fights;
    Special special = Special::None;
};

const Kind kKinds[] = {
    {EnemyType::Goblin, "FightMapForest", Fights::Melee},
    {EnemyType::BlackGoblin, "FightMapForest", Fights::Melee},
    {EnemyType::Plague, "FightMapForest", Fights::Melee},
    {EnemyType::Skeleton, "FightMapIceMap", Fights::Melee},
    {EnemyType::SkeletonMage, "FightMapIceMap", Fights::Ranged},
    {EnemyType::Death, "FightMapIceMap", Fights::Melee},
    {EnemyType::OrcScout, "FightMapForest", Fights::Melee},
    {EnemyType::OrcWarrior, "FightMapDesert", Fights::Melee},
    {EnemyType::OrcHunter, "FightMapDesert", Fights::Ranged},
    {EnemyType::OrcShaman, "FightMapDesert", Fights::Ranged},
    {EnemyType::Spider, "FightMapForest", Fights::Melee},
    {EnemyType::GoblinMage, "FightMapForest", Fights::Ranged},
    {EnemyType::OrcWarriorBoss, "FightMapForest", Fights::Melee, Special::Stun},
    {EnemyType::StoneGolemBoss, "FightMapForest", Fights::Melee, Special::Stun},
    {EnemyType::FireGolemBoss, "FightMapDesert", Fights::Melee, Special::Stun},
    {EnemyType::IceGolemBoss, "FightMapIceMap", Fights::Melee, Special::Stun},
    {EnemyType::OrcHunterBoss, "FightMapDesert", Fights::Ranged, Special::Summon},
    {EnemyType::OrcShamanBoss, "FightMapIceMap", Fights::Ranged, Special::Summon},
    {EnemyType::DragonFire, "FightMapDesert", Fights::Melee, Special::Stun},
    {EnemyType::DragonIce, "FightMapIceMap", Fights::Melee, Special::Stun},
};

class EnemyKinds : public gametest::FightScene, public ::testing::WithParamInterface<Kind> {
protected:
    static void makeTough(game::Character& c) {
        engine::ui::Slider& gauge = *c.mCharacterBar.get()->mHealth.get();
        gauge.setMaxValue(1e6f);
        gauge.setValue(1e6f);
    }
    float distanceToHero(const game::Enemy& e) {
        return engine::distance(e.transform().position(), hero().transform().position());
    }
};

TEST_P(EnemyKinds, ComesForTheHeroHurtsHimAndStopsWhenKilled) {
    const Kind kind = GetParam();
    // A hero whose blows the kind does not shrug off (the fire mage's only the fire golem
    // resists), so the test can kill it.
    const HeroType who = kind.type == EnemyType::FireGolemBoss ? HeroType::Falgrim : HeroType::Agammer;
    begin({game::Wave({{kind.type, 1}})}, 0, who, kind.map);
    makeTough(hero());
    seconds(1.1f);
    ASSERT_EQ(enemies().size(), 1u);
    game::Enemy& enemy = *enemies().front();
    makeTough(enemy);  // the hero's own blows must not end the test early
    const float start = distanceToHero(enemy);
    // Missiles carry the same level bonus as strikes, which the graph adds for them.
    const engine::Blackboard& board = *enemy.Blackboard();
    EXPECT_FLOAT_EQ(board.get<float>("ShotDamage"), board.get<float>("Damage") + 1.5f);

    float hitFrom = -1;  // the enemy's distance when the hero was first hurt
    bool stunned = false;
    std::size_t most = 1;
    const auto done = [&] {
        return hitFrom >= 0 && (kind.special != Special::Stun || stunned) && (kind.special != Special::Summon || most > 1);
    };
    for (int frame = 0; frame < 60 * 40 && !done(); ++frame) {
        const float before = health(hero());
        eng->frame();
        if (hitFrom < 0 && health(hero()) < before) hitFrom = distanceToHero(enemy);
        stunned = stunned || hero().Stunned();
        most = std::max(most, enemies().size());
    }
    ASSERT_GE(hitFrom, 0) << "never hurt the hero";
    EXPECT_LT(hitFrom, start - 2) << "came for him from " << start;
    if (kind.fights == Fights::Melee) {
        EXPECT_LT(hitFrom, enemy.NavigationAgent.get()->stoppingDistance() + 1.5f);
    } else {
        EXPECT_GT(hitFrom, 4.0f) << "shot or cast from range";
    }
    EXPECT_EQ(stunned, kind.special == Special::Stun);
    EXPECT_EQ(most > 1, kind.special == Special::Summon) << "summoned help";

    // The animator states it went through know the enemy they animate.
    int marked = 0;
    for (const char* s : {"Run", "Attack_0", "Attack_1", "Casting", "WarriorBossAttack", "HunterBossShot"})
        if (const auto* behaviours = enemy.mAnimator.get()->behavioursOf(s))
            for (const auto& b : *behaviours)
                if (auto* mark = dynamic_cast<const game::StateMachineTypeBehaviour<game::Enemy>*>(b.get()))
                    marked += mark->Component.get() == &enemy;
    EXPECT_GE(marked, 2) << "walking and attacking states";

    for (game::Enemy* e : enemies()) e->SetDamage(1e7f, hero(), false);
    ASSERT_FALSE(enemy.IsAlive());
    const engine::GraphOwner& graph = *enemy.mGraph.get();
    EXPECT_TRUE(graph.isPaused());
    const std::string where = graph.graph()->currentStatePath();
    EXPECT_EQ(enemy.mAnimator.get()->nextStateInfo().name.empty() ? enemy.mAnimator.get()->currentStateName()
                                                                  : enemy.mAnimator.get()->nextStateInfo().name,
              "Die");
    const float after = health(hero());
    seconds(3);
    EXPECT_EQ(graph.graph()->currentStatePath(), where);
    EXPECT_FLOAT_EQ(health(hero()), after) << "a dead enemy hurts no more";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& p) { return game::EnumName(p.param.type); });

}  // namespace
