// Skills that outlive a change around them: the rogue's combo keeps to the enemy it was used
// on and stops when that enemy is gone or the rogue is stunned; a skill that may not be
// stopped ends only its own use, not one begun meanwhile; and every skill waiting for its
// missile ends once the missile is gone, whether it hit, expired or was taken away. A skill
// that walks up to its target gives up when it cannot get there.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/combat/RangedObject.h"
#include "game/creatures/PoolManager.h"
#include "tests/game/SkillSceneFixture.h"

namespace {

using game::HeroType;
using game::SkillState;
using gametest::SkillScene;

using SkillFaults = SkillScene;

// Four hits of a rank-1 fast attack of this rogue, least and most.
std::pair<float, float> FourHits(int ap, int bonus) {
    const float one = static_cast<float>(bonus) * 0.01f * static_cast<float>(ap);
    return {4.0f * static_cast<float>(static_cast<int>(0.7f * one)), 4.0f * static_cast<float>(static_cast<int>(one))};
}

TEST_F(SkillFaults, TheFastAttackHitsItsOwnTargetWhenTheRoguesTargetChanges) {
    start(HeroType::Belilo, 0);
    if (HasFatalFailure()) return;
    game::Enemy& first = *enemies()[0];
    game::Enemy& second = *enemies()[1];
    place(first, 2.5f);
    place(second, 2.5f, 2.5f);
    use(SkillState::RogueFastAttack, &first);
    seconds(0.5f);
    hero().SetTarget(&second);  // the player taps another enemy during the combo
    seconds(0.2f);
    hero().SetTarget(nullptr);  // and then the ground
    untilUseEnds(3);
    const auto [least, most] = FourHits(AP(), game::skills::Bonus(skill(SkillState::RogueFastAttack)));
    EXPECT_GE(lost(first), least);
    EXPECT_LE(lost(first), most);
    EXPECT_EQ(lost(second), 0);
}

TEST_F(SkillFaults, TheFastAttackEndsWhenItsTargetIsGoneOrTheRogueIsStunned) {
    struct Case {
        const char* what;
        void (*interrupt)(game::HeroFight& rogue, game::Enemy& target, game::Enemy& other);
    };
    const Case cases[] = {
        {"target killed by another", [](game::HeroFight&, game::Enemy& t, game::Enemy& o) { o.DeliverHit(t, 1000000, false); }},
        {"target taken away", [](game::HeroFight&, game::Enemy& t, game::Enemy&) { game::PoolManager::Destroy(&t.gameObject()); }},
        {"rogue stunned", [](game::HeroFight& rogue, game::Enemy&, game::Enemy& o) { rogue.StartStunRoutine(o); }},
    };
    for (const Case& c : cases) {
        start(HeroType::Belilo, 0);
        if (HasFatalFailure()) return;
        game::Enemy& target = *enemies()[0];
        game::Enemy& other = *enemies()[1];
        place(target, 2.5f);
        place(other, 6, 3);
        use(SkillState::RogueFastAttack, &target);
        seconds(1.1f);  // hits at 0.6 and 1.0 seconds
        const float dealt = hero().TotalAddedFightDamage;
        EXPECT_GT(dealt, 0) << c.what;
        c.interrupt(hero(), target, other);
        EXPECT_LE(untilUseEnds(0.45f), 0.4f) << c.what << ": the combo ends by its next hit";
        EXPECT_FALSE(hero().mUsingRoutine) << c.what;
        seconds(1.5f);
        EXPECT_EQ(hero().TotalAddedFightDamage, dealt) << c.what << ": no further hit";
        EXPECT_EQ(lost(other), 0) << c.what << ": no hit goes elsewhere";
        EXPECT_GT(skill(SkillState::RogueFastAttack).Cooldown(), 0) << c.what << ": the cooldown runs on";
        TearDown();
        SetUp();
    }
}

// The frost area's release after five seconds and the end of the rogue's whirl stop only
// their own use: the skill begun meanwhile runs to its end and lands.
TEST_F(SkillFaults, ASkillThatCannotBeStoppedEndsOnlyItsOwnUse) {
    struct Case {
        HeroType hero;
        SkillState first, second;
        float secondAt;    // seconds after the first
        float targetAt;    // the second skill's target, out of the first one's reach
    };
    for (const Case& c : {Case{HeroType::Belilo, SkillState::RogueAreaAttack, SkillState::RogueFastAttack, 4.7f, 2.5f},
                          Case{HeroType::Talven, SkillState::MageFrostArea, SkillState::MageFrostBolt, 4.6f, 6}}) {
        const std::string name = game::EnumName(c.first);
        start(c.hero, 0);
        if (HasFatalFailure()) return;
        game::Enemy& target = *enemies()[0];
        place(target, c.targetAt);
        place(*enemies()[1], 9, 4);
        use(c.first, nullptr);
        seconds(c.secondAt);
        ASSERT_EQ(lost(target), 0) << name;
        use(c.second, &target);
        seconds(5.2f - c.secondAt);
        EXPECT_TRUE(hero().mUsingRoutine) << name << ": the second skill is still in use";
        EXPECT_EQ(hero().mSkill, &skill(c.second)) << name;
        untilUseEnds(4);
        EXPECT_GT(lost(target), 0) << name << ": and it landed";
        TearDown();
        SetUp();
    }
}

// Every missile skill waits for its missile, and no longer than the missile lives: a target
// that runs faster than the missile flies makes it expire; a missile taken back by the pool
// in flight ends the wait on the next frame.
TEST_F(SkillFaults, EveryWaitOnAMissileEndsWhenTheMissileIsGone) {
    const std::tuple<HeroType, SkillState, const char*> skills[] = {
        {HeroType::Belilo, SkillState::RogueThrow, "Throw"},
        {HeroType::Talven, SkillState::MageFrostBolt, "FrostBolt"},
        {HeroType::Agammer, SkillState::MageFireBall, "FireBall"},
        {HeroType::Agammer, SkillState::MageMeteorStrike, "MeteorStrike"},
    };
    for (const auto& [type, state, missile] : skills)
        for (const bool takenAway : {false, true}) {
            const std::string what = std::string(missile) + (takenAway ? " taken away" : " outrun");
            start(type, 0);
            if (HasFatalFailure()) return;
            game::Enemy& target = *enemies()[0];
            place(target, 6);
            target.NavigationAgent.get()->setEnabled(false);
            use(state, &target);
            engine::GameObject* flying = nullptr;
            float waited = 0;
            for (; waited < 3 && !flying; waited += 1.0f / 60) {
                eng->frame();
                engine::GameObject* m = eng->scenes().find(missile);
                if (m && m->activeInHierarchy()) flying = m;
            }
            ASSERT_NE(flying, nullptr) << what;
            if (takenAway) {
                game::PoolManager::Destroy(flying);
                // (the fire ball's mage lowers the hands for half a second after its ball)
                EXPECT_LE(untilUseEnds(2), 0.55f) << what;
                EXPECT_FALSE(hero().mUsingRoutine) << what;
            } else {
                // The target flees at 30 units a second, straight away from the hero.
                float fled = 0;
                while (hero().mUsingRoutine && fled < 9) {
                    target.transform().setPosition(target.transform().position() + engine::Vec3{0, 0, 0.5f});
                    eng->frame();
                    fled += 1.0f / 60;
                }
                EXPECT_FALSE(hero().mUsingRoutine) << what << ": the use ended once the missile expired";
                EXPECT_LT(fled, 6.8f) << what;
                EXPECT_FALSE(flying->activeInHierarchy()) << what << ": back in the pool";
                EXPECT_EQ(lost(target), 0) << what;
            }
            TearDown();
            SetUp();
        }
}

// The strikes that walk up to their target give up when they get no closer: over a target
// the mesh does not reach (high above the ground) or one kept ahead of the hero, the use ends
// within a couple of seconds without a blow; the strike spends no cooldown (the charge keeps
// the one it spent when it set off), the hero's speed is his own again, he goes back to
// attacking that target, and the next skill button is obeyed once the target is in reach.
TEST_F(SkillFaults, AnApproachThatGetsNoCloserGivesUp) {
    struct Skill {
        HeroType hero;
        SkillState state;
        bool spendsCooldown;
        SkillState next;  // used once the target is in reach again
    };
    const Skill skills[] = {
        {HeroType::Falgrim, SkillState::WarriorHit, false, SkillState::WarriorHit},
        {HeroType::Falgrim, SkillState::WarriorCharge, true, SkillState::WarriorHit},
        {HeroType::Durak, SkillState::PaladinHolyAttack, false, SkillState::PaladinHolyAttack},
    };
    for (const Skill& c : skills)
        for (const bool keptAhead : {false, true}) {
            const std::string what = game::EnumName(c.state) + (keptAhead ? std::string(" kept ahead") : " above the mesh");
            start(c.hero, 0);
            if (HasFatalFailure()) return;
            game::Enemy& target = *enemies()[0];
            place(*enemies()[1], 9, 4);
            target.NavigationAgent.get()->setEnabled(false);
            const engine::Vec3 ahead{0, keptAhead ? 0.0f : 3.0f, 3};
            target.transform().setPosition(hero().transform().position() + ahead);
            const float walk = hero().NavigationAgent.get()->speed();
            use(c.state, &target);
            float waited = 0;
            while (hero().mUsingRoutine && waited < 6) {
                if (keptAhead) target.transform().setPosition(hero().transform().position() + ahead);
                eng->frame();
                waited += 1.0f / 60;
            }
            EXPECT_FALSE(hero().mUsingRoutine) << what << ": the use ended";
            EXPECT_LT(waited, 3.5f) << what;
            EXPECT_EQ(hero().mSkill, nullptr) << what;
            EXPECT_EQ(lost(target), 0) << what << ": no blow";
            EXPECT_EQ(skill(c.state).Cooldown() > 0, c.spendsCooldown) << what;
            EXPECT_FLOAT_EQ(hero().NavigationAgent.get()->speed(), walk) << what;
            EXPECT_EQ(hero().Target.get(), &target) << what << ": back to attacking it";

            // (back where the hero came from, on the mesh)
            target.transform().setPosition(hero().transform().position() + engine::Vec3{0, 0, -2});
            use(c.next, &target);
            EXPECT_LT(untilUseEnds(3), 2.5f) << what;
            EXPECT_GT(skill(c.next).Cooldown(), 0) << what << ": the next skill reached its target and struck";
            TearDown();
            SetUp();
        }
}

}  // namespace
