// Creatures in a fight on a small battle ground: the damage rule (flooring, critical hits,
// the lesson's switch, the latched end of a fight), kills that let go only of what pointed
// at the victim, death and sinking back into the pool, enemies prepared from their kind's
// template, and the kinds that resist some heroes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/StateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyImmune.h"
#include "game/creatures/Damage.h"
#include "tests/game/FightFixture.h"

using engine::Vec3;
using game::EnemyType;
using game::HeroType;
using gametest::BattleTest;
using gametest::TestFighter;

namespace {

// The fixture adds two readers of what a hit leaves behind: the text that floats and the sounds
// played. Neither changes the scene, so a test can call them before and after a blow and compare.
class Creatures : public BattleTest {
protected:
    // The text of the floating number or resistance shown last (a fresh one sits at the root).
    std::string floatingText() {
        engine::GameObject* canvas = eng->scenes().find("CanvasDamage");
        auto* d = canvas ? canvas->getComponent<game::Damage>() : nullptr;
        return d && d->mDamage.get() ? d->mDamage.get()->text() : "<none>";
    }
    // Two clips can sound for a hit, so their plays are summed and the tests need not know which
    // one was chosen. The count keeps growing, so callers compare it with an earlier reading.
    int hitSounds() { return sounds("hit") + sounds("hit2"); }
};

// Each case strikes a new victim of 100 health, while the attacker is shared. His total therefore
// grows from case to case and is checked as a difference from dealtBefore.
TEST_F(Creatures, TheCommonApplicationFloorsDoublesCriticalsAndCountsTheFullAmount) {
    struct Case {
        float damage;
        bool critical;
        float removed;
        const char* shown;
    };
    // Doubling comes before flooring: 7.9 critical is 15.8 and removes 15, where flooring first
    // would give 14. A blow of 0.4 floors to 0 and removes nothing, yet it still lands as a hit,
    // with its "-0" and its sound.
    const Case cases[] = {{0.4f, false, 0, "-0"}, {7.9f, true, 15, "-15"}, {12.6f, false, 12, "-12"}};
    TestFighter& attacker = fighter(HeroType::None, {0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TestFighter& victim = fighter(HeroType::None, {2, 0, 0}, 100);
        const float dealtBefore = attacker.TotalAddedFightDamage;
        const int soundsBefore = hitSounds();
        victim.SetDamage(c.damage, attacker, c.critical);
        EXPECT_FLOAT_EQ(victim.health(), 100 - c.removed);
        EXPECT_FLOAT_EQ(attacker.TotalAddedFightDamage, dealtBefore + c.removed);
        EXPECT_EQ(floatingText(), c.shown);
        EXPECT_EQ(hitSounds(), soundsBefore + 1);
        EXPECT_TRUE(victim.IsAlive());
        EXPECT_EQ(attacker.Kills, 0);
        seconds(1.2f);  // the number goes back to the pool
    }
}

// Each case sets up one reason for refusal and then strikes for 30 against 50 health. A refused
// blow must leave no trace at all: no health lost, no damage credited, no sound and no number.
TEST_F(Creatures, NoHitLandsOnTheDeadWhileTheLessonForbidsItOrAfterTheFightHasEnded) {
    struct Case {
        const char* why;
        // A plain function pointer takes only lambdas without captures, so whatever a case changes
        // must come in as a parameter or be reached through the TutorialFlags singleton.
        void (*arrange)(TestFighter& victim, game::FightRoster& fight);
    };
    const Case cases[] = {
        {"dead", [](TestFighter& v, game::FightRoster&) { v.mCharacterBar.get()->mHealth.get()->setValue(0); }},
        {"lesson", [](TestFighter&, game::FightRoster&) { game::TutorialFlags::Instance().DamageInFight = false; }},
        {"fight over", [](TestFighter&, game::FightRoster& f) { f.Finish(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestFighter& attacker = fighter(HeroType::None, {0, 0, 0});
        TestFighter& victim = fighter(HeroType::None, {2, 0, 0}, 50);
        c.arrange(victim, *roster);
        // Read after arrange, because the "dead" case has just set the health to 0. In the other
        // two cases it is still 50.
        const float before = victim.health();
        const int soundsBefore = hitSounds();
        victim.SetDamage(30, attacker, false);
        EXPECT_FLOAT_EQ(victim.health(), before);
        EXPECT_FLOAT_EQ(attacker.TotalAddedFightDamage, 0);
        EXPECT_EQ(hitSounds(), soundsBefore);
        EXPECT_EQ(eng->scenes().find("CanvasDamage"), nullptr) << "no number floats";
        // The flags are one global object, so they are put back to their defaults here. Otherwise
        // DamageInFight would stay false and the "fight over" case would pass for the wrong
        // reason.
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        restart();  // a fresh ground and fight for the next case
    }
}

// The attacker lets go of its target and its skill only when they pointed at the victim.
TEST_F(Creatures, AKillClearsOnlyWhatPointedAtTheVictim) {
    struct Case {
        const char* who;
        bool victimIsTarget;
    };
    // The attacker aims at the same fighter in both passes. Only the one who dies differs, so any
    // difference in the result comes from whether the victim was the one aimed at.
    for (const Case c : {Case{"its target", true}, Case{"a bystander", false}}) {
        SCOPED_TRACE(c.who);
        TestFighter& attacker = fighter(HeroType::None, {0, 0, 0});
        TestFighter& aimedAt = fighter(HeroType::None, {3, 0, 0}, 100);
        TestFighter& bystander = fighter(HeroType::None, {-3, 0, 0}, 10);
        TestFighter& victim = c.victimIsTarget ? aimedAt : bystander;
        // Either choice starts with 10 health, also the aimed-at fighter made with 100. The blow
        // of 50 then kills in both passes and is credited as 50, not as the 10 that were left.
        victim.prepare(10);
        gametest::HoldingSkill skill;
        attacker.SetTarget(&aimedAt);
        attacker.UseSkill(skill, &aimedAt);
        // The skill must really be running before the blow, or finding it stopped afterwards would
        // prove nothing.
        ASSERT_TRUE(attacker.mUsingRoutine);

        victim.SetDamage(50, attacker, false);
        EXPECT_FALSE(victim.IsAlive());
        EXPECT_FLOAT_EQ(attacker.TotalAddedFightDamage, 50) << "the full blow counts";
        EXPECT_EQ(attacker.Kills, 1);
        if (c.victimIsTarget) {
            EXPECT_EQ(attacker.Target.get(), nullptr);
            EXPECT_EQ(attacker.mSkillTarget.get(), nullptr);
            EXPECT_FALSE(attacker.isSkillReady());
            EXPECT_FALSE(attacker.mUsingRoutine);
            EXPECT_EQ(skill.resets, 1);
        } else {
            EXPECT_EQ(attacker.Target.get(), &aimedAt);
            EXPECT_EQ(attacker.mSkillTarget.get(), &aimedAt);
            EXPECT_TRUE(attacker.isSkillReady());
            EXPECT_TRUE(attacker.mUsingRoutine);
            EXPECT_EQ(skill.resets, 0);
        }
        // A second blow in the same frame finds the victim dead.
        victim.SetDamage(50, attacker, false);
        // The total stays at 50 and the kills at 1, so striking a body can neither add damage nor
        // count the same kill twice.
        EXPECT_FLOAT_EQ(attacker.TotalAddedFightDamage, 50);
        EXPECT_EQ(attacker.Kills, 1);
        // In the bystander pass the skill is still in use here. It is a local of this pass, so the
        // attacker has to let go of it before it goes out of scope.
        attacker.StopUsingSkill(false);
        restart();
    }
}

// DeliverHit reports whether the blow landed. The first call shows that it works with both alive
// and the fight running, taking 100 to 90; the two refused calls must leave it at 90.
TEST_F(Creatures, ADeadStrikerOrAnEndedFightDeliversNothing) {
    TestFighter& striker = fighter(HeroType::None, {0, 0, 0});
    TestFighter& victim = fighter(HeroType::None, {1, 0, 0}, 100);
    EXPECT_TRUE(striker.DeliverHit(victim, 10, false));
    EXPECT_FLOAT_EQ(victim.health(), 90);

    striker.prepare(100);
    striker.mCharacterBar.get()->mHealth.get()->setValue(0);  // died while its strike was pending
    EXPECT_FALSE(striker.DeliverHit(victim, 10, false));
    // The striker is brought back to life first, so that the ended fight is the only reason left
    // for the refusal.
    striker.prepare(100);
    roster->Finish();
    EXPECT_FALSE(striker.DeliverHit(victim, 10, false));
    EXPECT_FLOAT_EQ(victim.health(), 90);
}

// No frame runs between the killing blow and the first group of checks, so collider, agent,
// roster, experience, sound and kill must all be settled inside SetDamage. Only the lying and
// sinking take time.
TEST_F(Creatures, ADeadEnemyStopsLiesFiveSecondsSinksAndReturnsToThePool) {
    game::Enemy& goblin = enemy(EnemyType::Goblin, 2);
    TestFighter& hero = fighter(HeroType::Falgrim, goblin.transform().position() + Vec3{1, 0, 0});
    ASSERT_EQ(roster->mEnemies.size(), 1u);
    const int diesBefore = sounds("goblin_die");
    const float y0 = goblin.transform().position().y;

    goblin.SetDamage(1000, hero, false);
    EXPECT_FALSE(goblin.IsAlive());
    EXPECT_FALSE(goblin.mCollider.get()->enabled());
    EXPECT_FALSE(goblin.NavigationAgent.get()->enabled());
    EXPECT_TRUE(roster->mEnemies.empty());
    EXPECT_EQ(roster->mExperience, goblin.Experience);
    EXPECT_EQ(sounds("goblin_die"), diesBefore + 1);
    EXPECT_EQ(hero.Kills, 1);

    // It lies five seconds, then sinks at half a unit a second down to -5.
    eng->frames(299);
    // At 60 frames a second, 299 frames are just short of the five seconds, so the height must not
    // have changed at all.
    EXPECT_FLOAT_EQ(goblin.transform().position().y, y0) << "lies still first";
    eng->frames(61);  // six seconds: one of sinking
    EXPECT_NEAR(goblin.transform().position().y, y0 - 0.5f, 0.02f);
    // The frames needed to sink from y0 to -5: with y0 at 0 that is 5 / 0.5 * 60 = 600. Of these,
    // 60 have already passed and 3 are held back, which leaves the body about 0.025 above the
    // bottom, within the 0.03 allowed below.
    const int sinking = static_cast<int>(std::lround((y0 + 5) / 0.5f * 60));
    eng->frames(sinking - 60 - 3);
    EXPECT_TRUE(goblin.gameObject().activeSelf());
    EXPECT_NEAR(goblin.transform().position().y, -5, 0.03f);
    eng->frames(3);
    EXPECT_FALSE(goblin.gameObject().activeSelf());
    EXPECT_EQ(goblin.gameObject().parent(), eng->scenes().find("Pool"));
}

// A dead body's graph strikes no more, neither while it sinks nor in the pool; a later spawn
// of the same kind starts it again.
TEST_F(Creatures, ADeadEnemysGraphStopsAtItsDeathAndRunsAgainWhenItIsReused) {
    // The graph's only state adds 1 to Hits, waits a tenth of a second and enters itself again.
    // Hits therefore climbs for as long as the graph runs and stands still once it stops. The file
    // must be written before StateMachine::load asks for it.
    extra.write("Behaviour/TestStriker.json", R"({"start": "Strike", "variables": {"Hits": 0}, "states": [
        {"name": "Strike", "actions": [{"type": "SetInt", "target": {"bind": "Hits"}, "value": 1, "operation": "add"},
                                       {"type": "Wait", "waitTime": 0.1}],
         "transitions": [{"to": "Strike", "on": "finish"}]}]})");
    TestFighter& hero = fighter(HeroType::Durak, {0, 0, 0});
    game::Enemy& goblin = enemy(EnemyType::Goblin, 1);
    engine::GraphOwner& graph = *goblin.mGraph.get();
    graph.setGraph(engine::StateMachine::load("TestStriker"));
    graph.startBehaviour();
    seconds(1);
    const int alive = goblin.Blackboard()->get<int>("Hits");
    EXPECT_GE(alive, 5);

    goblin.SetDamage(10000, hero, false);
    seconds(2);
    const int dead = goblin.Blackboard()->get<int>("Hits");
    // One more strike is allowed for a step that was already under way when the goblin died.
    EXPECT_LE(dead, alive + 1);
    seconds(15);
    ASSERT_FALSE(goblin.gameObject().activeSelf());
    EXPECT_EQ(goblin.Blackboard()->get<int>("Hits"), dead);

    // The spawn must hand back the same object, since the test graph was set on that one. Its Hits
    // is expected to go on from the value it had at death, not from 0.
    ASSERT_EQ(&enemy(EnemyType::Goblin, 1), &goblin);
    seconds(1);
    EXPECT_GT(goblin.Blackboard()->get<int>("Hits"), dead + 3);
}

// The kinds are chosen to differ in name: OrcScout must play the orc sound, and Spider, which is
// named after neither orc nor goblin, the goblin one. A blow of 10000 is meant to kill at once.
TEST_F(Creatures, TheDeathSoundFollowsTheKindsName) {
    struct Case {
        EnemyType kind;
        const char* sound;
    };
    TestFighter& hero = fighter(HeroType::Durak, {0, 0, 0});
    for (const Case c : {Case{EnemyType::OrcScout, "orc_die"}, Case{EnemyType::Spider, "goblin_die"}}) {
        SCOPED_TRACE(c.sound);
        game::Enemy& e = enemy(c.kind);
        const int before = sounds(c.sound);
        e.SetDamage(10000, hero, false);
        EXPECT_EQ(sounds(c.sound), before + 1);
    }
}

// A pooled enemy reused at the same level gets the same full health, and comes back unfrozen
// with its collider on.
TEST_F(Creatures, AnEnemyPreparedTwiceFromThePoolGetsTheSameMaximum) {
    TestFighter& hero = fighter(HeroType::Durak, {0, 0, 0});
    game::Enemy& first = enemy(EnemyType::Goblin, 5);
    const int base = first.Health;
    // The maximum is the kind's Health plus 8 for each level, so level 5 adds 40. The bonus must
    // stay out of Health itself: if it were added there, the second preparation would start from
    // base + 40 and end at base + 80.
    EXPECT_FLOAT_EQ(maxHealth(first), static_cast<float>(base + 40));
    EXPECT_EQ(first.Level, 5);
    first.Blackboard()->set("IsFrozen", true);
    first.SetDamage(10000, hero, false);
    // Long enough for five seconds of lying and, from a height near 0, about ten of sinking, so
    // the goblin is back in the pool before the next spawn.
    seconds(16);
    ASSERT_FALSE(first.gameObject().activeSelf());

    game::Enemy& again = enemy(EnemyType::Goblin, 5);
    EXPECT_EQ(&again, &first) << "taken from the pool";
    EXPECT_EQ(again.Health, base);
    EXPECT_FLOAT_EQ(maxHealth(again), static_cast<float>(base + 40));
    EXPECT_FLOAT_EQ(health(again), maxHealth(again));
    EXPECT_FALSE(again.Blackboard()->get<bool>("IsFrozen"));
    EXPECT_TRUE(again.mCollider.get()->enabled());
    EXPECT_TRUE(again.mCharacterBar.get()->mFightHolder.get()->activeSelf());
}

// Enemies take hits by the hero's critical chance, never critically during the lesson; the
// source's own flag counts for nothing.
TEST_F(Creatures, AnEnemysHitIsCriticalByTheAttackingHerosChanceOutsideTheLesson) {
    struct Case {
        const char* when;
        bool lesson;
        int heroCrit;
        float removed;
    };
    // A chance of 200 makes every hit critical, so 10 becomes 20. In the lesson the same hero
    // takes off only 10, although the blow is passed in as critical both times.
    const Case cases[] = {{"sure critical", false, 200, 20}, {"lesson", true, 200, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        game::TutorialFlags::Instance().IsActive = c.lesson;
        TestFighter& hero = fighter(HeroType::Falgrim, {0, 0, 0});
        // The chance lives in the hero's record, not in the fighter. The record made last belongs
        // to the fighter just created, so this must follow the call to fighter().
        heroes.back()->CRIT = c.heroCrit;
        game::Enemy& e = enemy(EnemyType::Skeleton);
        // Five blows in a row, so that a result left to chance would be unlikely to pass by luck.
        for (int i = 0; i < 5; ++i) {
            const float before = health(e);
            e.SetDamage(10, hero, true);
            EXPECT_FLOAT_EQ(before - health(e), c.removed);
        }
    }
    // A creature without a hero record never hits critically.
    game::TutorialFlags::Instance().IsActive = false;
    TestFighter& nobody = fighter(HeroType::None, {0, 0, 0});
    game::Enemy& e = enemy(EnemyType::Skeleton);
    const float before = health(e);
    e.SetDamage(10, nobody, true);
    EXPECT_FLOAT_EQ(before - health(e), 10);
}

TEST_F(Creatures, ResistantKindsShowTheirTextAndKeepTheirHealthOnlyAgainstTheirHeroes) {
    struct Case {
        EnemyType kind;
        HeroType hero;
        const char* text;  // nullptr: hurt as usual
    };
    // Each resistant kind is also struck by a hero it does not resist, so a kind that shrugged off
    // everybody would fail as well.
    const Case cases[] = {
        {EnemyType::StoneGolemBoss, HeroType::Falgrim, "Physical resistance"},
        {EnemyType::StoneGolemBoss, HeroType::Agammer, nullptr},
        {EnemyType::IceGolemBoss, HeroType::Belilo, "Resistance"},
        {EnemyType::IceGolemBoss, HeroType::Talven, "Resistance"},
        {EnemyType::IceGolemBoss, HeroType::Durak, nullptr},
        {EnemyType::FireGolemBoss, HeroType::Agammer, "Magic resistance"},
        {EnemyType::FireGolemBoss, HeroType::Falgrim, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumName(c.kind) + " hit by " + game::EnumName(c.hero));
        TestFighter& hero = fighter(c.hero, {0, 0, 0});
        game::Enemy& e = enemy(c.kind, 1);
        const float before = health(e);
        const int soundsBefore = hitSounds();
        e.SetDamage(25, hero, false);
        if (c.text) {
            EXPECT_FLOAT_EQ(health(e), before);
            EXPECT_EQ(floatingText(), c.text);
            EXPECT_EQ(hitSounds(), soundsBefore);
            EXPECT_FLOAT_EQ(hero.TotalAddedFightDamage, 0);
        } else {
            // Only a loss is checked, not its size, because the hero's own critical chance may
            // turn the 25 into 50.
            EXPECT_LT(health(e), before);
        }
        // Lets the floating text run out, so that the next case does not read this one's.
        seconds(1.2f);
    }
}

TEST_F(Creatures, ACreatureFacesPointsAndWalksItsPathFacingAheadOnTheGround) {
    struct Case {
        bool mirror;
        float facingZ;  // of the transform's forward, after looking at a point due north
    };
    // A mirrored figure is turned the opposite way, so its transform's forward points away from
    // what it looks at: -1 along z for a point due north.
    for (const Case c : {Case{false, 1}, Case{true, -1}}) {
        SCOPED_TRACE(c.mirror);
        TestFighter& f = fighter(HeroType::None, {0, 0, 0});
        f.AnimationMirror = c.mirror;
        // The last argument is the share of the turn to make: 1 turns all the way at once, and 0.5
        // below stops at 45 degrees, where forward.x is about 0.71, or -0.71 when mirrored.
        f.LookAtTarget({0, 2, 5}, 1);  // higher up: still turns on the ground
        EXPECT_NEAR(f.transform().forward().z, c.facingZ, 1e-3);
        EXPECT_NEAR(f.transform().forward().y, 0, 1e-3);
        f.LookAtTarget({5, 0, 0}, 0.5f);  // half way round to the east
        EXPECT_NEAR(f.transform().forward().x, (c.mirror ? -1 : 1) * std::sin(engine::kPi / 4), 0.05);
        restart();
    }
    TestFighter& walker = fighter(HeroType::None, {-5, 0, 0});
    walker.NavigationAgent.get()->setStoppingDistance(0.2f);
    // The agent is switched off before the order to walk, so MoveTo has to ignore the order. The
    // same order is given again once the agent is on.
    walker.NavigationAgent.get()->setEnabled(false);
    walker.MoveTo({5, 0, 0});
    eng->frames(10);
    EXPECT_FALSE(walker.HasPath()) << "no walking with the agent off";
    walker.NavigationAgent.get()->setEnabled(true);
    walker.MoveTo({5, 0, 0});
    eng->frames(30);
    EXPECT_TRUE(walker.HasPath());
    EXPECT_GT(walker.transform().forward().x, 0.9f) << "turned along the path";
    seconds(10);
    EXPECT_FALSE(walker.HasPath());
    EXPECT_NEAR(walker.transform().position().x, 5, 0.5f);
}

// The rise is gradual and even: from 40, adding 30 gives 55 after half a second and 70 once the
// second is over. Adding 50 more would make 120, so it stops at the maximum of 100.
TEST_F(Creatures, HealthRisesOverOneSecondUpToTheMaximum) {
    TestFighter& f = fighter(HeroType::None, {0, 0, 0}, 100);
    f.mCharacterBar.get()->mHealth.get()->setValue(40);
    f.AddHealth(30);
    seconds(0.5f);
    EXPECT_NEAR(f.health(), 55, 1);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(f.health(), 70);
    f.AddHealth(50);
    seconds(1.1f);
    EXPECT_FLOAT_EQ(f.health(), 100);
}

// Every kind spawns from its template as a whole enemy: figures, animator, agent, tap
// collider, graph owner with its blackboard, bar, selection marker; archers have the pivot
// their arrows leave from.
TEST_F(Creatures, EveryKindSpawnsAsAWholeEnemy) {
    for (const auto& entry : game::kEnemyTypeEntries) {
        // None has a name in the table but is no creature, so there is nothing to spawn for it.
        if (entry.value == EnemyType::None) continue;
        SCOPED_TRACE(std::string(entry.name));
        game::Enemy* e = generator->SpawnEnemy(entry.value, 1);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->gameObject().name(), entry.name);
        EXPECT_GT(e->Health, 0);
        EXPECT_GT(e->Experience, 0);
        EXPECT_NE(e->mAnimator.get(), nullptr);
        EXPECT_NE(e->NavigationAgent.get(), nullptr);
        EXPECT_TRUE(e->mCollider.get() && e->mCollider.get()->enabled());
        ASSERT_NE(e->mGraph.get(), nullptr);
        EXPECT_NE(e->mGraph.get()->graph(), nullptr) << "the kind's own graph";
        ASSERT_NE(e->Blackboard(), nullptr);
        EXPECT_TRUE(e->Blackboard()->has("IsFrozen"));
        ASSERT_NE(e->mCharacterBar.get(), nullptr);
        // At level 1 the bonus is 8, the same rule that gives 40 at level 5.
        EXPECT_FLOAT_EQ(maxHealth(*e), static_cast<float>(e->Health + 8));
        ASSERT_NE(e->mSelection.get(), nullptr);
        EXPECT_FALSE(e->mSelection.get()->activeSelf());
        // Archers and casters shoot from the pivot.
        const bool shooter = entry.value == EnemyType::OrcHunter || entry.value == EnemyType::OrcHunterBoss ||
                             entry.value == EnemyType::GoblinMage || entry.value == EnemyType::SkeletonMage ||
                             entry.value == EnemyType::OrcShaman || entry.value == EnemyType::OrcShamanBoss;
        // Checked both ways: a shooter without the pivot fails, and so does any other kind that
        // has one.
        EXPECT_EQ(e->gameObject().find("ArrowPivot") != nullptr, shooter);
    }
    EXPECT_EQ(roster->mEnemies.size(), 20u);
    // The enum number serves as an index into the roster. That works only while the kinds are
    // spawned in table order, are numbered from 0 without gaps and all stay alive. The cast gives
    // null unless the ice dragon was built as the frost-immune class.
    EXPECT_NE(dynamic_cast<game::EnemyFrostImmune*>(roster->mEnemies[static_cast<int>(EnemyType::DragonIce)].get()), nullptr);
}

}  // namespace
