// The enemies' behaviour tasks on a small battle ground: strikes and shots land after their
// delay or when cut short, and never from a dead enemy or after the fight; walking and
// turning end where they should, also across heights; the obstacle switch gives the agent
// back only after the obstacle is gone; a summon joins the living enemies.
#include <gtest/gtest.h>

#include <string>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/StateMachine.h"
#include "engine/behaviour/TaskTypes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/RangedObject.h"
#include "tests/game/FightFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::EnemyType;
using game::HeroType;
using gametest::TestFighter;

class EnemyTasks : public gametest::BattleTest {
protected:
    // Replaces the enemy's graph with `graph` (a description) going after `target`, and starts it.
    void run(game::Enemy& e, const std::string& graph, GameObject* target) {
        engine::GraphOwner& owner = *e.mGraph.get();
        owner.setGraph(engine::StateMachine::build(engine::Json::parse(graph), "test"));
        ASSERT_NE(owner.graph(), nullptr);
        e.Blackboard()->set("Character", engine::Handle<GameObject>(target));
        owner.startBehaviour();
    }
    static std::string oneState(const std::string& actions, const std::string& mode = "sequence") {
        return R"({"states": [{"name": "Act", "mode": ")" + mode + R"(", "actions": [)" + actions +
               R"(], "transitions": [{"to": "Done"}]},
                           {"name": "Done"}], "start": "Act"})";
    }
    static std::string strike(float delay, int critical, bool stun = false) {
        return R"({"type": "SetDamageToCharacter", "Owner": "self", "Target": {"bind": "Character"}, "Damage": 6,
                   "DamageDelay": )" +
               std::to_string(delay) + R"(, "CriticalChance": )" + std::to_string(critical) +
               R"(, "StunFlyEffect": )" + (stun ? "true" : "false") + "}";
    }
    // The flying missiles of that name (idle ones wait inactive under "Pool").
    GameObject* missile(const std::string& name) {
        const engine::Scene& scene = eng->scenes().active();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.root(i).name() == name && scene.root(i).activeSelf()) return &scene.root(i);
        return nullptr;
    }
    int missiles(const std::string& name) {
        int n = 0;
        const engine::Scene& scene = eng->scenes().active();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.root(i).name() == name && scene.root(i).activeSelf()) ++n;
        return n;
    }
};

// A level-4 enemy's strike of 6 is worth 6 + 4 x 1.5 = 12 (twice that when critical), dealt
// when the action stops: after its delay, or at once when the graph leaves it early.
TEST_F(EnemyTasks, AStrikeLandsDamagePlusLevelBonusWhenItStops) {
    struct Case {
        const char* name;
        std::string graph;
        float quiet, landed;  // seconds: still untouched, then hit
        float health;
    };
    const Case cases[] = {
        {"after its delay", oneState(strike(1, -1)), 0.9f, 1.05f, 88},
        {"critical", oneState(strike(1, 99)), 0.9f, 1.05f, 76},
        {"cut short", oneState(strike(1, -1) + R"(, {"type": "Wait", "waitTime": 0.2})", "race"), 0.15f, 0.25f, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
        game::Enemy& goblin = enemy(EnemyType::Goblin, 4);
        run(goblin, c.graph, &hero.gameObject());
        seconds(c.quiet);
        EXPECT_FLOAT_EQ(hero.health(), 100);
        seconds(c.landed - c.quiet);
        EXPECT_FLOAT_EQ(hero.health(), c.health);
        seconds(1);
        EXPECT_FLOAT_EQ(hero.health(), c.health) << "one strike, one hit";
        restart();
    }
}

// A strike pending when its enemy died, or when the fight ended, never lands: not while the
// body lies, nor when the pool takes it and its graph stops.
TEST_F(EnemyTasks, NoStrikeOrShotLandsFromADeadEnemyOrAfterTheFight) {
    struct Case {
        const char* name;
        std::string action;
        bool killOwner;
    };
    const std::string shot = R"({"type": "CreateRangedHitObject", "Owner": "self", "Target": {"bind": "Character"},
                                 "Damage": 10, "CreateDelay": 1, "TemplateName": "MageBolt"})";
    const Case cases[] = {{"strike, owner died", strike(1, -1), true},
                          {"strike, fight over", strike(1, -1), false},
                          {"shot, owner died", shot, true},
                          {"shot, fight over", shot, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
        game::Enemy& mage = enemy(EnemyType::GoblinMage, 2);
        mage.transform().setPosition({0, 0, 4});
        run(mage, oneState(c.action), &hero.gameObject());
        seconds(0.5f);
        if (c.killOwner) mage.SetDamage(10000, hero, false);
        else roster->Finish();
        seconds(16);  // lying 5 s, sinking 10 s: a killed body is back in the pool
        EXPECT_FALSE(mage.gameObject().activeSelf() && c.killOwner);
        EXPECT_FLOAT_EQ(hero.health(), 100);
        EXPECT_EQ(missiles("MageBolt"), 0);
        restart();
    }
}

TEST_F(EnemyTasks, AStunningStrikeStunsTheHeroItHits) {
    TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
    game::Enemy& boss = enemy(EnemyType::OrcWarriorBoss, 0);
    run(boss, oneState(strike(0.2f, -1, true) + "," + strike(0.2f, -1, false)), &hero.gameObject());
    seconds(1);
    EXPECT_FLOAT_EQ(hero.health(), 88);
    EXPECT_EQ(hero.stuns, 1);
}

// The shot leaves the shooter's pivot after its delay and hits with the task's damage, no
// level bonus.
TEST_F(EnemyTasks, AShotLeavesThePivotAfterItsDelayAndHitsWithItsDamage) {
    TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
    game::Enemy& shaman = enemy(EnemyType::OrcShaman, 5);
    shaman.transform().setPosition({0, 0, 6});
    run(shaman, oneState(R"({"type": "CreateRangedHitObject", "Owner": "self", "Target": {"bind": "Character"},
                             "Damage": 10, "CreateDelay": 0.5, "TemplateName": "ShamanBolt"})"),
        &hero.gameObject());
    const Vec3 pivot = shaman.gameObject().find("ArrowPivot")->transform().position();
    int frames = 0;
    while (!missile("ShamanBolt") && frames < 60) eng->frame(), ++frames;
    EXPECT_NEAR(frames, 30, 1);
    ASSERT_EQ(missiles("ShamanBolt"), 1);
    GameObject* bolt = missile("ShamanBolt");
    EXPECT_LT(engine::distance(bolt->transform().position(), pivot), 0.3f);
    EXPECT_EQ(bolt->getComponent<game::RangedObject>()->mOwner.get(), &shaman);
    seconds(1);
    EXPECT_FLOAT_EQ(hero.health(), 90);
    EXPECT_EQ(missiles("ShamanBolt"), 0);
}

TEST_F(EnemyTasks, TheCastGaugeFillsWhileCastingAndHidesAfter) {
    TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
    game::Enemy& mage = enemy(EnemyType::GoblinMage, 0);
    run(mage, oneState(R"({"type": "CastSpell", "Owner": "self", "CharacterBar": "Canvas", "CastTime": 1,
                           "ParticleObjects": ["CastGlow"]})"),
        &hero.gameObject());
    const engine::ui::Slider& gauge = *mage.mCharacterBar.get()->mCast.get();
    const auto& glow = *mage.gameObject().find("CastGlow")->getComponent<engine::ParticleSystem>();
    seconds(0.5f);
    EXPECT_TRUE(gauge.gameObject().activeInHierarchy());
    EXPECT_NEAR(gauge.value() / gauge.maxValue(), 0.5f, 0.05f);
    EXPECT_TRUE(glow.isPlaying());
    seconds(0.6f);
    EXPECT_FALSE(gauge.gameObject().activeInHierarchy());
    EXPECT_FALSE(glow.isEmitting());
    EXPECT_EQ(mage.mGraph.get()->graph()->currentStateName(), "Done");
}

// With SuccessValue false the check asks whether the target is dead; pointed at another
// creature it answers about that one.
TEST_F(EnemyTasks, CheckTargetIsAliveFollowsTheTargetsHealth) {
    TestFighter& first = fighter(HeroType::None, {0, 0, 0});
    TestFighter& second = fighter(HeroType::None, {2, 0, 0});
    game::Enemy& goblin = enemy(EnemyType::Goblin, 0);
    engine::Blackboard& board = *goblin.Blackboard();
    board.set("Character", engine::Handle<GameObject>(&first.gameObject()));
    auto dead = engine::TaskTypes::createCondition("CheckTargetIsAlive");
    auto alive = engine::TaskTypes::createCondition("CheckTargetIsAlive");
    dead->load(engine::Json::parse(R"({"Target": {"bind": "Character"}, "SuccessValue": false})"), "test");
    alive->load(engine::Json::parse(R"({"Target": {"bind": "Character"}, "SuccessValue": true})"), "test");
    dead->bind(goblin.gameObject(), &board);
    alive->bind(goblin.gameObject(), &board);
    EXPECT_FALSE(dead->check());
    EXPECT_TRUE(alive->check());
    first.SetDamage(1000, goblin, false);
    EXPECT_TRUE(dead->check());
    EXPECT_FALSE(alive->check());
    board.set("Character", engine::Handle<GameObject>(&second.gameObject()));
    EXPECT_FALSE(dead->check());
    EXPECT_TRUE(alive->check());
    board.set("Character", engine::Handle<GameObject>());
    EXPECT_TRUE(dead->check()) << "no creature at all counts as dead";
}

TEST_F(EnemyTasks, WalkingToATargetEndsWithinTheStoppingDistance) {
    struct Case {
        const char* name;
        float startDistance;
        float maxSeconds;  // until the action has ended
    };
    for (const Case c : {Case{"already there", 0.85f, 0.0f}, Case{"far", 8.0f, 5.0f}}) {
        SCOPED_TRACE(c.name);
        TestFighter& hero = fighter(HeroType::None, {0, 0, 0});
        game::Enemy& goblin = enemy(EnemyType::Goblin, 0);
        goblin.NavigationAgent.get()->warp({c.startDistance, 0, 0});
        eng->frame();
        run(goblin, oneState(R"({"type": "MoveAndLookAtSceneObject", "target": {"bind": "Character"}, "speed": 4})"),
            &hero.gameObject());
        const engine::StateMachine& graph = *goblin.mGraph.get()->graph();
        eng->frame();
        EXPECT_EQ(graph.currentStateName() == "Done", c.maxSeconds == 0) << "ends as it starts only when there";
        for (int f = 0; f < static_cast<int>(c.maxSeconds * 60) && graph.currentStateName() != "Done"; ++f) eng->frame();
        EXPECT_EQ(graph.currentStateName(), "Done");
        const float stop = goblin.NavigationAgent.get()->stoppingDistance() + 0.1f;
        EXPECT_LT(engine::distance(goblin.transform().position(), hero.transform().position()), stop + 0.3f);
        // It plants its feet where the walk ends: no sliding on without its walk into the hero.
        const Vec3 arrived = goblin.transform().position();
        EXPECT_LT(goblin.NavigationAgent.get()->velocity().length(), 0.05f);
        seconds(0.5f);
        EXPECT_LT(engine::distance(goblin.transform().position(), arrived), 0.05f);
        restart();
    }
}

// A target standing higher or lower is faced on the ground plane, so the turn ends; the
// inverted turn ends with the back to the target.
TEST_F(EnemyTasks, TurningToATargetEndsAlsoWhenHeightsDiffer) {
    struct Case {
        float height;
        bool invert;
    };
    for (const Case c : {Case{0, false}, Case{3, false}, Case{-2, false}, Case{3, true}}) {
        SCOPED_TRACE(std::to_string(c.height) + (c.invert ? " inverted" : ""));
        GameObject& mark = GameObject::create("Mark");
        mark.transform().setPosition({5, c.height, 5});
        game::Enemy& goblin = enemy(EnemyType::Goblin, 0);
        goblin.transform().setRotation(engine::Quat::identity());
        run(goblin, oneState(std::string(R"({"type": "LookAtSceneObject", "target": {"bind": "Character"}, "invertForward": )") +
                             (c.invert ? "true" : "false") + "}"),
            &mark);
        seconds(2);
        EXPECT_EQ(goblin.mGraph.get()->graph()->currentStateName(), "Done");
        Vec3 forward = goblin.transform().forward() * (c.invert ? -1.0f : 1.0f);
        Vec3 to = mark.transform().position() - goblin.transform().position();
        forward.y = to.y = 0;
        EXPECT_GT(engine::dot(forward.normalized(), to.normalized()), 0.98f);
        restart();
    }
}

// Standing as an obstacle takes the agent off at once; walking again lifts the obstacle
// first and gives the agent back just over 0.05 s later.
TEST_F(EnemyTasks, TheObstacleSwitchGivesTheAgentBackAfterTheObstacleIsGone) {
    game::Enemy& goblin = enemy(EnemyType::Goblin, 0);
    auto& obstacle = goblin.gameObject().addComponent<engine::NavMeshObstacle>();
    obstacle.setEnabled(false);
    engine::NavMeshAgent& agent = *goblin.NavigationAgent.get();
    run(goblin, R"({"start": "Stand", "states": [
        {"name": "Stand", "actions": [{"type": "SetNavMeshObstacle", "IsActive": true}, {"type": "Wait", "waitTime": 0.5}],
         "transitions": [{"to": "Walk"}]},
        {"name": "Walk", "actions": [{"type": "SetNavMeshObstacle", "IsActive": false}]},
        {"name": "Done", "final": true}]})",
        nullptr);
    eng->frame();
    EXPECT_FALSE(agent.enabled());
    EXPECT_TRUE(obstacle.enabled());
    int frames = 0;
    while (obstacle.enabled() && frames < 60) eng->frame(), ++frames;
    EXPECT_NEAR(frames, 30, 1) << "stood for the half second";
    EXPECT_FALSE(agent.enabled()) << "not while the hole may still be carved";
    eng->frame();
    EXPECT_FALSE(agent.enabled());
    eng->frames(3);
    EXPECT_TRUE(agent.enabled());
    EXPECT_FALSE(obstacle.enabled());
}

// A summon stands at the spawn point at the given level with its graph running, and counts
// among the living enemies; once the fight has ended nothing is summoned.
TEST_F(EnemyTasks, ASummonJoinsTheLivingEnemies) {
    GameObject& point = GameObject::create("SummonPoint");
    point.transform().setPosition({3, 0, 3});
    const std::string summon = oneState(R"({"type": "SpawnEnemyAction", "Type": 6, "SpawnPoint": "/SummonPoint", "Level": 3})");
    game::Enemy& boss = enemy(EnemyType::OrcShamanBoss, 3);
    run(boss, summon, nullptr);
    eng->frame();
    ASSERT_EQ(roster->mEnemies.size(), 2u);
    game::Enemy& scout = *roster->mEnemies[1].get();
    EXPECT_EQ(scout.gameObject().name(), "OrcScout");
    EXPECT_EQ(scout.Level, 3);
    EXPECT_LT(engine::distance(scout.transform().position(), point.transform().position()), 0.3f);
    EXPECT_TRUE(scout.mGraph.get()->isRunning());

    roster->Finish();
    run(boss, summon, nullptr);
    eng->frame();
    EXPECT_EQ(roster->mEnemies.size(), 2u);
}

}  // namespace

namespace {

// A kind's own graph on the small ground, going after the stand-in hero.
class EnemyGraphs : public gametest::BattleTest {
protected:
    game::Enemy& goblinAfter(TestFighter& hero) {
        roster->hero = engine::Handle<game::Character>(&hero);
        game::Enemy& goblin = enemy(EnemyType::Goblin, 1);
        goblin.NavigationAgent.get()->warp({6, 0, 0});
        return goblin;
    }
    static std::string state(const game::Enemy& e) { return e.mGraph.get()->graph()->currentStatePath(); }
};

// Frozen, an enemy stands and strikes no more; thawed, it comes on again.
TEST_F(EnemyGraphs, AFrozenEnemyStandsStillUntilItThaws) {
    TestFighter& hero = fighter(HeroType::None, {0, 0, 0}, 1000);
    game::Enemy& goblin = goblinAfter(hero);
    seconds(0.5f);
    goblin.Blackboard()->set("IsFrozen", true);
    eng->frame();
    const Vec3 at = goblin.transform().position();
    seconds(5);
    EXPECT_EQ(state(goblin), "Frozen");
    EXPECT_FALSE(goblin.mAnimator.get()->getBool("Path"));
    EXPECT_LT(engine::distance(goblin.transform().position(), at), 0.6f) << "no more than it takes to brake";
    EXPECT_FLOAT_EQ(hero.health(), 1000);
    goblin.Blackboard()->set("IsFrozen", false);
    for (int i = 0; i < 60 * 15 && hero.health() == 1000; ++i) eng->frame();
    EXPECT_LT(hero.health(), 1000);
}

// With the hero dead the enemy idles where it stands, asking now and then for another.
TEST_F(EnemyGraphs, WithTheHeroDeadTheEnemyIdles) {
    TestFighter& hero = fighter(HeroType::None, {0, 0, 0}, 1000);
    game::Enemy& goblin = goblinAfter(hero);
    float before = hero.health();
    for (int i = 0; i < 600 && hero.health() == before; ++i) eng->frame();
    ASSERT_LT(hero.health(), before) << "struck the hero";
    hero.SetDamage(5000, goblin, false);
    seconds(1);
    const Vec3 at = goblin.transform().position();
    seconds(4);
    EXPECT_TRUE(state(goblin) == "Idle" || state(goblin) == "FindTarget") << state(goblin);
    EXPECT_LT(engine::distance(goblin.transform().position(), at), 0.3f);
    EXPECT_FALSE(goblin.mAnimator.get()->getBool("Path"));
}

}  // namespace
