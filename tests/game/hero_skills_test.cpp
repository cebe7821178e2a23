// The fifteen hero skills on a real battle map, at every rank: what each deals or grants,
// that it costs no mana, how long its cooldown runs, and whom it reaches (the skill's target
// only, or every enemy in its radius and none beyond).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/behaviour/Blackboard.h"
#include "game/combat/PoolManager.h"
#include "game/combat/RangedObject.h"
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
};

std::string Name(const DamageCase& c) { return game::EnumName(c.skill); }
void PrintTo(const DamageCase& c, std::ostream* os) { *os << Name(c); }

// The ranks a skill has (single-rank skills have one).
int Ranks(SkillState s) { return s == SkillState::RogueThrow || s == SkillState::RogueAreaAttack || s == SkillState::MageFireWave ? 1 : 3; }

const DamageCase kDamage[] = {
    {SkillState::WarriorHit, HeroType::Falgrim, 2.5f, 2.5f, 3, false, 1,
     [](int ap, int, int b) { return Plus(b, Scaled(static_cast<float>(ap))); }, 0},
    {SkillState::WarriorCharge, HeroType::Falgrim, 4, 4, 3.5f, false, 1,
     [](int ap, int, int b) {
         const float a = static_cast<float>(ap);
         return Scaled(static_cast<float>(b - 100) * 0.01f * a + a);
     }, 0},
    {SkillState::RogueFastAttack, HeroType::Belilo, 2.5f, 2.5f, 3, false, 4,
     [](int ap, int, int b) { return Scaled(static_cast<float>(b) * 0.01f * static_cast<float>(ap)); }, 0},
    {SkillState::RogueThrow, HeroType::Belilo, 5, 5, 3, false, 1,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap)); }, 0},
    {SkillState::RogueAreaAttack, HeroType::Belilo, 1, 2.5f, 0, false, 10,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap) * 0.3f); }, 0},
    {SkillState::MageFrostBolt, HeroType::Talven, 5, 5, 3, false, 1,
     [](int, int mp, int b) { return Plus(b, Scaled(static_cast<float>(mp))); }, 0},
    {SkillState::MageFrostArea, HeroType::Talven, 3.5f, 4.5f, 0, false, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 0},
    {SkillState::MageFireBall, HeroType::Agammer, 5, 5, 3, false, 1,
     [](int, int mp, int b) {
         const int d = static_cast<int>(static_cast<float>(mp) + static_cast<float>((b - 100) * mp) * 0.01f);
         return Range{d, d};
     }, 0},
    {SkillState::MageFireWave, HeroType::Agammer, 3, 4.2f, 0, false, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 0},
    {SkillState::MageMeteorStrike, HeroType::Agammer, 5, 5, 3, false, 1,
     [](int, int mp, int b) { return Plus(b, Scaled(static_cast<float>(mp))); }, 0},
    {SkillState::PaladinHolyAttack, HeroType::Durak, 2.5f, 2.5f, 3, false, 1,
     [](int ap, int, int) { return Scaled(static_cast<float>(ap)); }, 0},
    {SkillState::PaladinHolyEnergy, HeroType::Durak, 3, 6, 6, true, 1,
     [](int, int mp, int) { return Scaled(static_cast<float>(mp)); }, 2},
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
    const int ap = AP(), mp = MP(), b = game::skills::Bonus(s);
    ASSERT_GT(ap, 0);
    ASSERT_GT(mp, 0);
    const engine::ui::Slider* mana = hero().mCharacterBar.get()->mMana.get();
    const float manaBefore = mana ? mana->value() : 0;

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

    const float full = s.data().GetCooldown(s.Level());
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
