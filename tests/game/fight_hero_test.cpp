// The hero on a real battle map: his attacks, the hero side of the damage rule, the stun,
// the experience he is paid, the taps that command him, and the fight's state once the
// battle scene is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/behaviour/GraphOwner.h"
#include "engine/input/InputSystem.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/scene/Camera.h"
#include "game/combat/RangedObject.h"
#include "game/creatures/PoolManager.h"
#include "tests/game/FightFixture.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using engine::Vec3;
using game::EnemyType;
using game::HeroType;
using game::Wave;
using gametest::FightScene;

// Plays one hero's fight frame by frame on a loaded battle map and checks what his attacks, the
// hits he takes, the stun, the experience awards and the taps do. A test starts the fight with
// against() or begin(), lets time pass so that the enemies spawn, gives the hero an order or a
// hit, and then reads back health, positions and targets. The enemy from against() has its
// behaviour graph paused, so what follows comes from the hero or from the test. Experience lives
// in the hero's record and the selected hero in process-wide state, which tests read directly.
class FightHero : public FightScene {
protected:
    // A fight against one standing Plague (its graph does not move it), `hero` at his place.
    game::Enemy& against(HeroType who, Vec3 enemyAt) {
        begin({Wave(EnemyType::Plague, 1)}, 0, who);
        // The wait lets the wave spawn; before it there may be no enemy to take.
        seconds(1.2f);
        EXPECT_EQ(enemies().size(), 1u);
        game::Enemy& e = *enemies().at(0);
        if (auto* graph = e.mGraph.get()) graph->pauseBehaviour();
        // The agent and the transform get the same point, so that the two agree on where the enemy
        // stands.
        e.NavigationAgent.get()->warp(enemyAt);
        e.transform().setPosition(enemyAt);
        return e;
    }
    // Cosine of the angle between the hero's forward and the way to the target: 1 is straight at
    // it, 0 side-on, -1 turned away. Height is dropped first, so a target higher or lower does not
    // count as turned from. The two must stand apart on the ground, or there is no direction to
    // compare.
    float facing(const game::Character& target) {
        Vec3 f = hero().transform().forward(), to = target.transform().position() - hero().transform().position();
        f.y = to.y = 0;
        return engine::dot(f.normalized(), to.normalized());
    }
};

TEST_F(FightHero, AWarriorWalksToHisTargetTurnsToItAndStrikesForFiveASecondAndAHalfLater) {
    const Vec3 heroAt = {0, 0, -2};
    game::Enemy& enemy = against(HeroType::Falgrim, heroAt + Vec3{0, 0, 8});
    const float full = health(enemy);
    hero().SetTarget(&enemy);
    int frames = 0, reachedAt = -1;
    while (health(enemy) == full && frames < 60 * 15) {
        eng->frame();
        ++frames;
        if (reachedAt < 0 && hero().TargetDistance() <= 1.05f && facing(enemy) >= 0.9f) reachedAt = frames;
    }
    ASSERT_GT(reachedAt, 60) << "eight units take more than a second to walk";
    ASSERT_LT(health(enemy), full) << "no strike within 15 s";
    EXPECT_LE(hero().TargetDistance(), 1.05f);
    EXPECT_GE(facing(enemy), 0.9f);
    EXPECT_TRUE(full - health(enemy) == 5 || full - health(enemy) == 10) << full - health(enemy);
    EXPECT_NEAR(frames - reachedAt, 90, 2) << "a second and a half";
    EXPECT_EQ(hero().TotalAddedFightDamage, full - health(enemy));
}

// A player taps the enemy his hero already fights again and again: the attack goes on.
TEST_F(FightHero, TappingTheTargetAgainDoesNotStartTheAttackOver) {
    game::Enemy& enemy = against(HeroType::Falgrim, {0, 0, -1.2f});
    const float full = health(enemy);
    // Taps come every half second for up to 4 seconds, while a strike needs about 1.5 seconds of
    // preparation. If a repeated SetTarget began that anew, no strike would ever land and health
    // would stay full.
    for (int i = 0; i < 8 && health(enemy) == full; ++i) {
        hero().SetTarget(&enemy);
        seconds(0.5f);
    }
    EXPECT_LT(health(enemy), full);
}

TEST_F(FightHero, AFrostMageShootsBoltsFromWhereHeStands) {
    game::Enemy& enemy = against(HeroType::Talven, {4, 0, 6});
    const Vec3 start = hero().transform().position();
    const float full = health(enemy);
    hero().SetTarget(&enemy);
    int hits = 0;
    std::vector<int> hitFrames;
    float last = full;
    for (int f = 0; f < 60 * 4; ++f) {
        eng->frame();
        if (health(enemy) < last) {
            hitFrames.push_back(f);
            ++hits;
            EXPECT_TRUE(last - health(enemy) == 5 || last - health(enemy) == 10);
            last = health(enemy);
        }
    }
    EXPECT_LT((hero().transform().position() - start).length(), 0.05f) << "a mage does not walk to shoot";
    EXPECT_GE(hits, 2);
    EXPECT_LE(hits, 3);
    // A bolt every 1.3 s: 0.3 s to cast it, then a second's pause.
    ASSERT_GE(hitFrames.size(), 2u);
    EXPECT_NEAR(hitFrames[1] - hitFrames[0], 78, 1);
    hero().SetTarget(nullptr);
    seconds(2);
    engine::GameObject* pool = eng->scenes().find("Pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->find("NormalCasterAttack"), nullptr) << "spent bolts go back to the pool";
}

// The hero side of the rule: what keeps a hit off him, and the random multiplier on the rest.
TEST_F(FightHero, TheHeroTakesHitsByTheHeroRule) {
    // prepare is a plain function pointer, so the lambdas below capture nothing and work on the
    // hero passed to them.
    struct Case {
        const char* name;
        void (*prepare)(game::HeroFight&);
        float healthBefore;
        bool hurt;
    };
    const Case cases[] = {
        {"plain hit", [](game::HeroFight&) {}, 100, true},
        {"in the ice block", [](game::HeroFight& h) { engine::GameObject::create("IceBlock", &h.gameObject()); }, 100, false},
        {"lesson, below 60", [](game::HeroFight&) { game::TutorialFlags::Instance().IsActive = true; }, 59, false},
        {"lesson, at 60", [](game::HeroFight&) { game::TutorialFlags::Instance().IsActive = true; }, 60, true},
        {"absorbed", [](game::HeroFight& h) { h.NextHitImmune = true; }, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Enemy& enemy = against(HeroType::Falgrim, {3, 0, 3});
        enemy.CritChance = -1;  // no critical hits: the multiplier alone
        c.prepare(hero());
        // The gauge is set after prepare, so the loss is counted from exactly this value; the
        // lesson cases depend on it, 59 being spared and 60 hurt.
        hero().mCharacterBar.get()->mHealth.get()->setValue(c.healthBefore);
        hero().SetDamage(20, enemy, false);
        const float lost = c.healthBefore - health(hero());
        if (c.hurt) {
            // For a hit of 20 the multiplier gives a loss from 14 to 20.
            EXPECT_GE(lost, std::floor(0.7f * 20));
            EXPECT_LE(lost, 20);
        } else {
            EXPECT_EQ(lost, 0);
        }
        // A fresh fight for the next case, so an ice block or an absorbed hit does not carry over.
        // The framework's own TearDown matches the last SetUp.
        TearDown();
        SetUp();
    }
}

TEST_F(FightHero, AnAbsorbedHitIsUsedUpAndTheNextOneHurts) {
    game::Enemy& enemy = against(HeroType::Falgrim, {3, 0, 3});
    hero().NextHitImmune = true;
    const float full = health(hero());
    hero().SetDamage(20, enemy, false);
    EXPECT_EQ(health(hero()), full);
    EXPECT_FALSE(hero().NextHitImmune);
    // The absorbed hit takes no health but still puts a damage text in the scene.
    engine::GameObject* text = eng->scenes().find("CanvasDamage");
    ASSERT_NE(text, nullptr);
    // Even the lowest plain result, 14 of 20, shows as a loss, so the random multiplier cannot
    // hide a hit.
    hero().SetDamage(20, enemy, false);
    EXPECT_LT(health(hero()), full);
}

TEST_F(FightHero, AnEnemysCriticalChanceDoublesAboutThatShareOfItsHits) {
    game::Enemy& enemy = against(HeroType::Falgrim, {3, 0, 3});
    enemy.CritChance = 3;  // 0..3 of 0..99: four in a hundred
    int critical = 0;
    const int hits = 2000;
    for (int i = 0; i < hits; ++i) {
        hero().mCharacterBar.get()->mHealth.get()->setValue(1000);
        hero().mCharacterBar.get()->mHealth.get()->setMaxValue(1000);
        // Set again once the maximum is 1000, so that a lower old maximum cannot leave the gauge
        // short. Refilling before the hit keeps him alive through all 2000 and makes the loss
        // readable from 1000.
        hero().mCharacterBar.get()->mHealth.get()->setValue(1000);
        hero().SetDamage(10, enemy, false);
        if (1000 - health(hero()) > 10) ++critical;  // 7..10 plain, 14..20 critical
    }
    // Four in a hundred of 2000 hits are 80 criticals; the tolerance accepts about 50 to 110, wide
    // enough for chance.
    EXPECT_NEAR(critical / static_cast<float>(hits), 0.04f, 0.015f);
}

// A chasing attacker stays close whatever the push: the push-back still ends, and the hero
// is free once the stun animation has nearly played.
TEST_F(FightHero, AStunEndsAfterItsAnimationEvenWhenTheAttackerKeepsClose) {
    game::Enemy& enemy = against(HeroType::Falgrim, {0, 0, -1});
    hero().StartStunRoutine(enemy);
    EXPECT_TRUE(hero().Stunned());
    gametest::HoldingSkill skill;
    hero().UseSkill(skill, &enemy);
    EXPECT_FALSE(hero().isSkillReady()) << "a stunned hero uses no skill";
    hero().SetTarget(&enemy);
    EXPECT_EQ(hero().Target.get(), nullptr) << "nor takes a target";
    int frames = 0;
    while (hero().Stunned() && frames < 60 * 5) {
        const Vec3 at = hero().transform().position();
        enemy.transform().setPosition(at + Vec3{0, 0, 1});  // it follows him step for step
        eng->frame();
        ++frames;
    }
    EXPECT_FALSE(hero().Stunned());
    // The stun lasts until its animation (1.2 s, entered in a 0.05 s blend) is 90 % done.
    EXPECT_NEAR(frames, 66, 2);
    hero().UseSkill(skill, &enemy);
    EXPECT_TRUE(hero().isSkillReady()) << "free again, he uses skills";
}

TEST_F(FightHero, AStunPushesTheHeroAwayFromHisAttacker) {
    game::Enemy& enemy = against(HeroType::Falgrim, {0, 0, -1});
    // The push follows the attacker's forward, so it has to be set: from z = -1 it points along -z
    // to the hero, and he ends up on the negative side.
    enemy.transform().setRotation(engine::Quat::lookRotation({0, 0, -1}, Vec3::up()));  // facing the hero
    hero().StartStunRoutine(enemy);
    seconds(0.6f);
    const Vec3 apart = hero().transform().position() - enemy.transform().position();
    EXPECT_GT(apart.length(), 1.8f) << "pushed back from 1 unit";
    EXPECT_LT(apart.z, 0) << "along the attacker's forward, away from him";
}

TEST_F(FightHero, AStunsPushBackEndsWhenTheAttackerDies) {
    game::Enemy& enemy = against(HeroType::Falgrim, {0, 0, -1.2f});
    hero().StartStunRoutine(enemy);
    // The attacker dies while the push is still under way. Position is compared only after the
    // remaining speed is gone, so movement in the last 0.3 seconds would mean the push went on.
    seconds(0.1f);
    kill(enemy);
    seconds(0.15f);  // the push's speed has died down
    const Vec3 after = hero().transform().position();
    seconds(0.3f);
    EXPECT_LT((hero().transform().position() - after).length(), 0.05f) << "pushed on by a dead attacker";
}

TEST_F(FightHero, ExperienceReachesTheHeroOverTwoSeconds) {
    begin({Wave(EnemyType::Plague, 1)}, 0, HeroType::Falgrim);
    game::Hero& record = *hero().mHero;
    record.Level = 10;  // 300 to the next level: the whole award shows
    record.Experience = 0;
    hero().AddExperience(100);
    // The flag is up as soon as the call returns, before a frame has run.
    EXPECT_TRUE(hero().IsExperienceRoutineActive);
    seconds(1.0f);
    EXPECT_NEAR(record.Experience, 50, 2);
    // This makes 1.9 seconds, just short of the end; the next 0.2 pass it. The two checks pin the
    // duration to about two seconds.
    seconds(0.9f);
    EXPECT_TRUE(hero().IsExperienceRoutineActive);
    seconds(0.2f);
    EXPECT_FALSE(hero().IsExperienceRoutineActive);
    EXPECT_FLOAT_EQ(record.Experience, 100);
}

TEST_F(FightHero, EveryHeroIsPaidTheWholeSumOfTheKilledEnemiesOnce) {
    begin({Wave(EnemyType::Plague, 2)}, 0, HeroType::Falgrim);
    seconds(2.2f);
    int sum = 0;
    // Summed while the enemies are alive, to compare with what the fight collects from their
    // deaths.
    for (game::Enemy* e : enemies()) sum += e->Experience;
    ASSERT_GT(sum, 0);
    killAll();
    EXPECT_EQ(fight->FightExperienceSum(), sum);
    game::Hero& record = *hero().mHero;
    record.Level = 20;
    record.Experience = 0;
    fight->AddExperienceForHeroes();
    EXPECT_EQ(fight->FightExperienceSum(), 0);
    // The first call emptied the sum, so this one has nothing to pay; otherwise the record would
    // end at twice the sum.
    fight->AddExperienceForHeroes();
    seconds(2.5f);
    EXPECT_FLOAT_EQ(record.Experience, static_cast<float>(sum));
}

// Taps through the main camera: on an enemy it becomes the target, on the ground the hero
// walks there, and a press that began over the interface commands nothing.
TEST_F(FightHero, ATapOnAnEnemyTargetsItAndATapOnTheGroundWalksThere) {
    game::Enemy& enemy = against(HeroType::Falgrim, {3, 0, 4});
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::InputSystem& in = engine::InputSystem::get();
    auto tap = [&](Vec3 world) {
        const Vec3 s = camera->worldToScreenPoint(world);
        // A frame runs between press and release, so the game sees them as two separate events, as
        // from a finger.
        in.pointerDown({s.x, s.y});
        eng->frame();
        in.pointerUp({s.x, s.y});
        eng->frame();
    };
    // Aimed 0.6 above the enemy's position, at his body and not at the ground under him.
    tap(enemy.transform().position() + Vec3{0, 0.6f, 0});
    EXPECT_EQ(hero().Target.get(), &enemy);
    const Vec3 ground = {-4, 0, 0};
    tap(ground);
    EXPECT_EQ(hero().Target.get(), nullptr);
    seconds(3);
    // Distance on the ground plane; height is left out.
    EXPECT_LT(std::hypot(hero().transform().position().x - ground.x, hero().transform().position().z - ground.z), 0.3f);

    // A press on a skill button dragged onto the field and released there: no walk.
    engine::GameObject* button = eng->scenes().find("CanvasInterface/PanelFight/Right/Skill_1");
    ASSERT_NE(button, nullptr);
    engine::Vec2 onButton;
    std::string problem;
    ASSERT_TRUE(engine::script::screenPointOf(*button, onButton, problem)) << problem;
    const Vec3 before = hero().transform().position();
    const Vec3 field = camera->worldToScreenPoint({4, 0, -3});
    in.pointerDown(onButton);
    eng->frame();
    in.pointerMove({field.x, field.y});
    eng->frame();
    in.pointerUp({field.x, field.y});
    eng->frame();
    seconds(1);
    EXPECT_LT((hero().transform().position() - before).length(), 0.05f) << "a press begun on the interface commands nothing";

    fight->FightInputActive = false;
    // The target is already null from the ground tap, so a tap that still got through would show
    // here.
    tap(enemy.transform().position() + Vec3{0, 0.6f, 0});
    EXPECT_EQ(hero().Target.get(), nullptr) << "the lesson has turned taps off";
}

TEST_F(FightHero, TheFightsProcessWideStateEndsWithItsScene) {
    begin({Wave(EnemyType::Plague, 1)}, 0, HeroType::Falgrim);
    // Checked first, so that the nulls below prove a reset and not a hero who was never selected.
    ASSERT_NE(game::Fight::SelectedHero.get(), nullptr);
    eng->scenes().loadNow("Loading");
    EXPECT_EQ(game::Fight::instance.get(), nullptr);
    EXPECT_EQ(game::Fight::SelectedHero.get(), nullptr);
    EXPECT_EQ(game::FightRoster::instance.get(), nullptr);
}

}  // namespace
