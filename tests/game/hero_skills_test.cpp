// The fifteen hero skills on a real battle map, at every rank: what each deals or grants,
// that it costs no mana, how long its cooldown runs, and whom it reaches (the skill's target
// only, or every enemy in its radius and none beyond).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/behaviour/Blackboard.h"
#include "game/combat/RangedObject.h"
#include "game/creatures/PoolManager.h"
#include "tests/game/SkillSceneFixture.h"

namespace {

using game::HeroType;
using game::SkillState;
using gametest::SkillScene;

using Range = std::pair<int, int>;  // one hit's amount, least and most (m from 0.7 to 1)

Range Scaled(float x) { return {static_cast<int>(0.7f * x), static_cast<int>(x)}; }
Range Plus(int b, Range r) { return {b + r.first, b + r.second}; }

struct DamageCase {
    SkillState skill;
    HeroType hero;
    float targetAt;      // the skill's target (or the enemy in reach) stands this far ahead
    float otherAt;       // a second enemy: this far ahead ...
    float otherSide;     // ... and this far to the side
    bool otherHurt;      // whether the second enemy is reached too
    int hits;            // hits the first enemy takes
    Range (*amount)(int ap, int mp, int b);
    float settle;        // seconds the missiles may still fly after the use ended
    const char* sound;   // the clip the skill plays (none: nullptr)
    std::array<int, 3> bonus;       // the rank's bonus in its amount (-1: the amount has none)
    std::array<float, 3> cooldown;  // seconds, by rank
};

std::string Name(const DamageCase& c) { return game::EnumName(c.skill); }
void PrintTo(const DamageCase& c, std::ostream* os) { *os << Name(c); }

// The ranks a skill has (single-rank skills have one).
int Ranks(SkillState s) { return s == SkillState::RogueThrow || s == SkillState::RogueAreaAttack || s == SkillState::MageFireWave ? 1 : 3; }

const DamageCase kDamage[] = {
    {SkillState::WarriorHit, HeroType::Falgrim, 2.5f, 2.5f, 3, false, 1,
     [](int ap, int, int b) { return Plus(b, Scaled(static_cast<float>(ap))); }, 0, "rogue_attack",
     {2, 4, 8}, {2, 1.5f, 1}},
    {SkillState::WarriorCharge, HeroType::Falgrim, 4, 4, 3.5f, false, 1,
     [](int ap, int, int b) {
         const float a = static_cast<float>(ap);
         return Scaled(static_cast<float>(b - 100) * 0.01f * a + a);
     }, 0, "warrior_charge",
     {110, 115, 120}, {6, 3, 2}},
    {SkillState::RogueFastAttack, HeroType::Belilo, 2.5f, 2.5f, 3, false, 4,
     [](int ap, int, int b) { return Scaled(static_cast<float>(b) * 0.01f * static_cast<float>(ap)); }, 0, "rogue_attack",
     {40, 50, 60}, {5, 3, 2}},
    {SkillState::RogueThrow, HeroType::Belilo, 5, 5, 3, false, 1,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap)); }, 0, "throw_rogue",
     {-1}, {5}},
    {SkillState::RogueAreaAttack, HeroType::Belilo, 1, 2.5f, 0, false, 10,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap) * 0.3f); }, 0, "rogue_attack",
     {-1}, {15}},
    {SkillState::MageFrostBolt, HeroType::Talven, 5, 5, 3, false, 1,
     [](int, int mp, int b) { return Plus(b, Scaled(static_cast<float>(mp))); }, 0, "frostmage_attack",
     {15, 20, 25}, {2, 1.5f, 1}},
    {SkillState::MageFrostArea, HeroType::Talven, 3.5f, 4.5f, 0, false, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 0, "frostmage_aoe",
     {-1, -1, -1}, {14, 10, 6}},
    {SkillState::MageFireBall, HeroType::Agammer, 5, 5, 3, false, 1,
     [](int, int mp, int b) {
         const int d = static_cast<int>(static_cast<float>(mp) + static_cast<float>((b - 100) * mp) * 0.01f);
         return Range{d, d};
     }, 0, "frostmage_attack",
     {110, 115, 125}, {2, 1.7f, 1.2f}},
    {SkillState::MageFireWave, HeroType::Agammer, 3, 4.2f, 0, false, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 0, "frostmage_aoe",
     {-1}, {2.5f}},
    {SkillState::MageMeteorStrike, HeroType::Agammer, 5, 5, 3, false, 1,
     [](int, int mp, int b) { return Plus(b, Scaled(static_cast<float>(mp))); }, 0, "meteor",
     {50, 75, 125}, {2, 1.5f, 1.5f}},
    {SkillState::PaladinHolyAttack, HeroType::Durak, 2.5f, 2.5f, 3, false, 1,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap)); }, 0, nullptr,
     {-1, -1, -1}, {8, 5, 2.5f}},
    {SkillState::PaladinHolyEnergy, HeroType::Durak, 3, 6, 6, true, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 2, "pal_holy",
     {-1, -1, -1}, {10, 5, 3}},
};

std::vector<std::tuple<DamageCase, int>> EveryRankOf(std::span<const DamageCase> cases) {
    std::vector<std::tuple<DamageCase, int>> out;
    for (const DamageCase& c : cases)
        for (int rank = 0; rank < Ranks(c.skill); ++rank) out.emplace_back(c, rank);
    return out;
}

class DamageSkills : public SkillScene, public ::testing::WithParamInterface<std::tuple<DamageCase, int>> {};

TEST_P(DamageSkills, DealTheirRanksAmountToWhomTheyReachCostNoManaAndCoolDown) {
    const auto& [c, rank] = GetParam();
    start(c.hero, rank);
    if (HasFatalFailure()) return;
    game::ISkill& s = skill(c.skill);
    ASSERT_EQ(Ranks(c.skill), static_cast<int>(s.data().mCooldown.size()));
    game::Enemy& target = *enemies()[0];
    game::Enemy& other = *enemies()[1];
    place(target, c.targetAt);
    place(other, c.otherAt, c.otherSide);
    eng->frame();
    const int ap = AP(), mp = MP(), b = std::max(0, c.bonus[rank]);
    if (c.bonus[rank] >= 0) {
        EXPECT_EQ(game::skills::Bonus(s), c.bonus[rank]) << "the rank's bonus";
    }
    ASSERT_GT(ap, 0);
    ASSERT_GT(mp, 0);
    const engine::ui::Slider* mana = hero().mCharacterBar.get()->mMana.get();
    const float manaBefore = mana ? mana->value() : 0;

    const int played = c.sound ? sounds(c.sound) : 0;
    use(c.skill, &target);
    EXPECT_TRUE(hero().mUsingRoutine) << "the use has begun";
    float longest = 0, took = 0;
    while (hero().mUsingRoutine && took < 12) {
        eng->frame();
        took += 1.0f / 60;
        longest = std::max(longest, s.Cooldown());
    }
    ASSERT_FALSE(hero().mUsingRoutine) << "the use ends by itself";
    seconds(c.settle);

    const Range one = c.amount(ap, mp, b);
    EXPECT_GE(lost(target), c.hits * one.first);
    EXPECT_LE(lost(target), c.hits * one.second);
    if (c.otherHurt) {
        EXPECT_GE(lost(other), one.first);
        EXPECT_LE(lost(other), one.second);
    } else {
        EXPECT_EQ(lost(other), 0) << "out of the skill's reach";
    }
    if (mana) {
        EXPECT_EQ(mana->value(), manaBefore) << "skills spend no mana";
    }
    if (c.sound) {
        EXPECT_EQ(sounds(c.sound), played + 1) << c.sound;
    }

    const float full = c.cooldown[rank];
    EXPECT_LE(longest, full);
    EXPECT_GT(longest, full - 3.0f / 60) << "the cooldown starts at the rank's value";
    seconds(full + 0.1f);
    EXPECT_EQ(s.Cooldown(), 0) << "and runs out";
}

INSTANTIATE_TEST_SUITE_P(EveryRank, DamageSkills, ::testing::ValuesIn(EveryRankOf(kDamage)),
                         [](const auto& p) {
                             return Name(std::get<0>(p.param)) + "_Rank" + std::to_string(std::get<1>(p.param) + 1);
                         });

}  // namespace

namespace {

using Skills = SkillScene;

// The focus absorbs the next hit with the rank's chance; a failed try takes away an absorb
// granted before.
TEST_F(Skills, WarriorFocusGrantsTheAbsorbWithTheRanksChance) {
    for (const auto& [rank, least, most] : {std::tuple{0, 12, 28}, {1, 22, 38}, {2, 40, 40}}) {
        start(HeroType::Falgrim, rank, 1);
        if (HasFatalFailure()) return;
        game::ISkill& focus = skill(SkillState::WarriorFocus);
        const int aura = sounds("warrior_aura");
        int granted = 0;
        bool clearedAGrant = false;
        for (int i = 0; i < 40; ++i) {
            const bool before = hero().NextHitImmune;
            use(SkillState::WarriorFocus, nullptr);
            untilUseEnds(1);
            granted += hero().NextHitImmune ? 1 : 0;
            clearedAGrant = clearedAGrant || (before && !hero().NextHitImmune);
        }
        EXPECT_GE(granted, least) << "rank " << rank + 1;
        EXPECT_LE(granted, most) << "rank " << rank + 1;
        if (rank < 2) {
            EXPECT_TRUE(clearedAGrant) << "a failed try clears a pending absorb";
        }
        const float cooldowns[] = {10, 5, 3};
        EXPECT_NEAR(focus.Cooldown(), cooldowns[rank], 2.0f / 60) << "the last try's cooldown, just begun";
        EXPECT_EQ(sounds("warrior_aura"), aura + 40);

        // The absorb takes exactly one hit.
        hero().NextHitImmune = true;
        game::Enemy& goblin = *enemies()[0];
        const float full = health(hero());
        goblin.DeliverHit(hero(), 20, false);
        EXPECT_EQ(health(hero()), full);
        goblin.DeliverHit(hero(), 20, false);
        EXPECT_LT(health(hero()), full);
        TearDown();
        SetUp();
    }
}

// Three seconds in the ice: no hit hurts, the mage stands frozen in pose and cannot walk;
// then the block is back in the pool and hits land again.
TEST_F(Skills, MageIceBlockEncasesTheMageForThreeSecondsAtEveryRank) {
    for (int rank = 0; rank < 3; ++rank) {
        start(HeroType::Talven, rank, 1);
        if (HasFatalFailure()) return;
        game::Enemy& goblin = *enemies()[0];
        const float full = health(hero());
        const int cracks = sounds("iceblock");
        use(SkillState::MageIceBlock, nullptr);
        EXPECT_EQ(sounds("iceblock"), cracks + 1);
        eng->frame();
        EXPECT_TRUE(hero().Blocked());
        EXPECT_FALSE(hero().NavigationAgent.get()->enabled());
        EXPECT_EQ(hero().mAnimator.get()->speed, 0);
        goblin.DeliverHit(hero(), 30, false);
        EXPECT_EQ(health(hero()), full) << "rank " << rank + 1;
        const float cooldowns[] = {8, 5, 3};
        EXPECT_NEAR(skill(SkillState::MageIceBlock).Cooldown(), cooldowns[rank], 0.05f);
        eng->frames(177);  // 178 frames
        EXPECT_TRUE(hero().Blocked());
        eng->frames(3);  // 181 frames: the three seconds are over
        EXPECT_FALSE(hero().Blocked());
        EXPECT_FALSE(hero().mUsingRoutine);
        EXPECT_TRUE(hero().NavigationAgent.get()->enabled());
        EXPECT_EQ(hero().mAnimator.get()->speed, 1);
        goblin.DeliverHit(hero(), 30, false);
        EXPECT_LT(health(hero()), full);
        TearDown();
        SetUp();
    }
}

// The heal raises the hero by trunc(m x MP) over a second, never past the maximum.
TEST_F(Skills, PaladinGodHealHealsByTheMagicPowerUpToTheMaximum) {
    for (int rank = 0; rank < 3; ++rank) {
        start(HeroType::Durak, rank, 1);
        if (HasFatalFailure()) return;
        engine::ui::Slider& gauge = *hero().mCharacterBar.get()->mHealth.get();
        const int mp = MP();
        gauge.setValue(gauge.maxValue() - static_cast<float>(mp) - 50);
        const float low = gauge.value();
        const int chimes = sounds("pal_heal");
        use(SkillState::PaladinGodHeal, nullptr);
        seconds(1.2f);
        EXPECT_EQ(sounds("pal_heal"), chimes + 1);
        EXPECT_GE(gauge.value() - low, static_cast<int>(0.7f * static_cast<float>(mp))) << "rank " << rank + 1;
        EXPECT_LE(gauge.value() - low, mp);
        const float cooldowns[] = {5, 3, 2};
        EXPECT_NEAR(skill(SkillState::PaladinGodHeal).Cooldown(), cooldowns[rank] - 1.2f, 2.0f / 60);

        gauge.setValue(gauge.maxValue() - 10);
        seconds(skill(SkillState::PaladinGodHeal).Cooldown() + 0.1f);
        use(SkillState::PaladinGodHeal, nullptr);
        seconds(1.2f);
        EXPECT_EQ(gauge.value(), gauge.maxValue()) << "not beyond the maximum";
        TearDown();
        SetUp();
    }
}

// Enemies within 4 are frozen (flag set, agent off) and hurt; one beyond is not; five seconds
// later all of them are free again.
TEST_F(Skills, MageFrostAreaFreezesWhomItReachesForFiveSeconds) {
    start(HeroType::Talven, 0, 3);
    if (HasFatalFailure()) return;
    std::vector<game::Enemy*> e = enemies();
    place(*e[0], 3.9f);
    place(*e[1], 3.9f * 0.6f, 3.9f * 0.8f);
    place(*e[2], 4.1f, 0);
    e[2]->transform().setPosition(hero().transform().position() + engine::Vec3{-4.1f, 0, 0});
    eng->frame();
    use(SkillState::MageFrostArea, nullptr);
    eng->frame();
    for (int i = 0; i < 3; ++i) {
        const bool reached = i < 2;
        EXPECT_EQ(e[i]->Blackboard()->get<bool>("IsFrozen"), reached) << i;
        EXPECT_EQ(e[i]->NavigationAgent.get()->enabled(), !reached) << i;
        EXPECT_EQ(lost(*e[i]) > 0, reached) << i;
    }
    eng->frames(297);  // 298 frames
    EXPECT_TRUE(e[0]->Blackboard()->get<bool>("IsFrozen"));
    eng->frames(3);  // 301 frames: the five seconds are over
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(e[i]->Blackboard()->get<bool>("IsFrozen")) << i;
        EXPECT_TRUE(e[i]->NavigationAgent.get()->enabled()) << i;
    }
    EXPECT_FALSE(hero().mUsingRoutine);
}

// Refusals: a strike still cooling down and a charge from too close do nothing and cost
// nothing; the hero keeps fighting.
TEST_F(Skills, AStrikeStillCoolingDownAndAChargeFromTooCloseDoNothing) {
    start(HeroType::Falgrim, 0, 1);
    if (HasFatalFailure()) return;
    game::Enemy& goblin = *enemies()[0];
    place(goblin, 0.8f);
    eng->frame();

    use(SkillState::WarriorHit, &goblin);
    untilUseEnds(2);
    const float struck = lost(goblin);
    const float left = skill(SkillState::WarriorHit).Cooldown();
    ASSERT_GT(struck, 0);
    ASSERT_GT(left, 0.5f);
    use(SkillState::WarriorHit, &goblin);
    EXPECT_FALSE(hero().mUsingRoutine) << "ended at once";
    seconds(0.3f);
    EXPECT_EQ(lost(goblin), struck) << "no second strike";
    EXPECT_LT(skill(SkillState::WarriorHit).Cooldown(), left) << "the running cooldown is not restarted";
    hero().SetTarget(nullptr);
    seconds(2);

    const engine::Vec3 at = hero().transform().position();
    use(SkillState::WarriorCharge, &goblin);
    EXPECT_FALSE(hero().mUsingRoutine);
    seconds(0.5f);
    EXPECT_EQ(skill(SkillState::WarriorCharge).Cooldown(), 0);
    EXPECT_EQ(lost(goblin), struck);
    EXPECT_LT((hero().transform().position() - at).length(), 0.05f);
}

// A bolt or ball whose target dies during the cast is given up: nothing flies, the cooldown
// runs on. Another skill during the meteor's cast cancels the meteor, whose cooldown runs on.
TEST_F(Skills, ACastIsGivenUpWhenItsTargetDiesAndTheMeteorByAnotherSkill) {
    for (const auto& [type, state, missile] : {std::tuple{HeroType::Talven, SkillState::MageFrostBolt, "FrostBolt"},
                                               {HeroType::Agammer, SkillState::MageFireBall, "FireBall"}}) {
        start(type, 0, 2);
        if (HasFatalFailure()) return;
        game::Enemy& goblin = *enemies()[0];
        place(goblin, 5);
        use(state, &goblin);
        seconds(0.5f);
        kill(goblin);
        eng->frame();
        EXPECT_FALSE(hero().mUsingRoutine) << missile;
        EXPECT_GT(skill(state).Cooldown(), 0) << missile;
        seconds(1);
        EXPECT_EQ(eng->scenes().find(missile), nullptr) << missile << " was never made";
        TearDown();
        SetUp();
    }
    start(HeroType::Agammer, 0, 2);
    if (HasFatalFailure()) return;
    game::Enemy& goblin = *enemies()[0];
    place(goblin, 3);
    use(SkillState::MageMeteorStrike, &goblin);
    seconds(0.5f);
    use(SkillState::MageFireWave, nullptr);
    EXPECT_GT(skill(SkillState::MageMeteorStrike).Cooldown(), 1) << "the meteor's cooldown runs on";
    seconds(3);
    EXPECT_EQ(eng->scenes().find("MeteorStrike"), nullptr) << "no meteor falls";
    EXPECT_GT(lost(goblin), 0) << "the fire wave burnt";
}

}  // namespace
