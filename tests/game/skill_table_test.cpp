// The skill table's cost and bonus lookups, the registry of skill instances and the cooldown.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/SkillBase.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using S = SkillState;

// The skill rows and the skill instances are static and outlive a single test. SetUp calls both
// Init functions again, but a second Init keeps the levels already set, so a test that raises a
// level puts it back to -1 at its end. The cooldown tests also make an engine and drive the count
// frame by frame.
class SkillTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkillData::Init();
        Skills::Init();
    }
};

// The level passed in is the one already reached, starting at -1. WarriorCharge costs 200 gold
// from -1, 550 from 0 and 1500 from 1; at 2 the answer is -1, as there is nothing more to buy. A
// diamond cost of 0 is a real price, unlike -1. The bonus lookup differs at the end: WarriorHit
// gives 8 at level 1 and still 8 at level 2.
TEST_F(SkillTableTest, UpgradeCostsAndBonusValues) {
    enum class Lookup { Gold, Diamonds, Bonus };
    struct Case {
        Lookup lookup;
        S skill;
        int level;
        int expected;
    };
    const Case cases[] = {
        {Lookup::Gold, S::WarriorCharge, -1, 200},    {Lookup::Gold, S::WarriorCharge, 0, 550},
        {Lookup::Gold, S::WarriorCharge, 1, 1500},    {Lookup::Gold, S::WarriorCharge, 2, -1},
        {Lookup::Gold, S::RogueThrow, -1, 150},       {Lookup::Gold, S::RogueThrow, 0, -1},
        {Lookup::Gold, S::None, -1, -1},              {Lookup::Diamonds, S::MageFireBall, 0, 2},
        {Lookup::Diamonds, S::MageFireBall, 1, 5},    {Lookup::Diamonds, S::MageFireBall, -1, 0},
        {Lookup::Diamonds, S::MageFireBall, 2, -1},   {Lookup::Bonus, S::WarriorHit, -1, 2},
        {Lookup::Bonus, S::WarriorHit, 0, 4},         {Lookup::Bonus, S::WarriorHit, 1, 8},
        {Lookup::Bonus, S::WarriorHit, 2, 8},         {Lookup::Bonus, S::MageFrostArea, -1, 25},
        {Lookup::Bonus, S::MageFrostArea, 0, 25},     {Lookup::Bonus, S::MageFrostArea, 2, 25},
        {Lookup::Bonus, S::RogueThrow, 0, -1},        {Lookup::Bonus, S::PaladinHolyEnergy, 1, -1},
        {Lookup::Bonus, S::PaladinGodHeal, 0, 30},    {Lookup::Gold, S::PaladinHolyEnergy, 0, 1800},
    };
    for (const auto& c : cases) {
        int actual = 0;
        switch (c.lookup) {
            case Lookup::Gold: actual = SkillData::GetUpgradeGoldCost(c.skill, c.level); break;
            case Lookup::Diamonds: actual = SkillData::GetUpgradeDiamondsCost(c.skill, c.level); break;
            case Lookup::Bonus: actual = SkillData::GetBonusValue(c.skill, c.level); break;
        }
        // The lookup is printed as its number: 0 for gold, 1 for diamonds, 2 for bonus.
        EXPECT_EQ(actual, c.expected) << EnumName(c.skill) << " at level " << c.level << " lookup "
                                      << static_cast<int>(c.lookup);
    }
}

TEST_F(SkillTableTest, RowsAreInSkillStateOrderWithTheirKeysAndTimes) {
    ASSERT_EQ(SkillData::mData.size(), 15u);
    // A row's index equals the number of its SkillState, so a skill added in the middle of the
    // enum needs its row at the same place.
    for (std::size_t i = 0; i < SkillData::mData.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(SkillData::mData[i].mType), i);
    const SkillData* chop = SkillData::Get(S::RogueAreaAttack);
    EXPECT_EQ(chop->mName, TranslateState::RogueSleep);
    EXPECT_EQ(chop->mDesctiption, TranslateState::SkillR3);
    EXPECT_FALSE(chop->IsNeedTarget);
    const SkillData* fireBall = SkillData::Get(S::MageFireBall);
    EXPECT_FLOAT_EQ(fireBall->GetCooldown(1), 1.7f);
    EXPECT_FLOAT_EQ(fireBall->GetCastingTime(2), 0.6f);
    EXPECT_TRUE(fireBall->IsNeedTarget && fireBall->CanStop);
    // None has no row, so a caller that may hold None has to check for null.
    EXPECT_EQ(SkillData::Get(S::None), nullptr);
}

TEST_F(SkillTableTest, RegistryHoldsOneInstancePerSkillAndSurvivesASecondInit) {
    ASSERT_EQ(Skills::mList.size(), 15u);
    for (const auto& e : EnumEntries(SkillState{})) {
        // None is an entry of the enum without an instance, and asking for it would log a warning.
        if (e.value == S::None) continue;
        ISkill* skill = Skills::Get(e.value);
        ASSERT_NE(skill, nullptr) << e.name;
        EXPECT_EQ(skill->data().mType, e.value) << e.name;
    }
    // Level 2 serves as a mark: had the second Init replaced the instance, the mark would be lost.
    Skills::Get(S::MageFrostArea)->SetLevel(2);
    SkillData::Init();
    Skills::Init();
    EXPECT_EQ(SkillData::mData.size(), 15u);
    EXPECT_EQ(Skills::mList.size(), 15u);
    EXPECT_EQ(Skills::Get(S::MageFrostArea)->Level(), 2);
    Skills::Get(S::MageFrostArea)->SetLevel(-1);
}

TEST_F(SkillTableTest, MissingSkillIsLoggedByName) {
    // The capture has to exist before the lookup, or the warning would be missed.
    gametest::LogCapture log;
    EXPECT_EQ(Skills::Get(S::None), nullptr);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Skill: None not found in Skills list."));
}

// Routines are started on a component, and this empty one is there to own them.
class CooldownHolder : public engine::Component {};

TEST_F(SkillTableTest, CooldownRoutineCountsDownTheRanksCooldownToZero) {
    auto eng = gametest::makeEngine({});
    auto& holder = engine::GameObject::create("Hero").addComponent<CooldownHolder>();
    ISkill* hit = Skills::Get(S::WarriorHit);
    hit->SetLevel(1);  // 1.5 s at rank 2
    holder.startRoutine(hit->GetCooldownRoutine());
    // No frame has been asked for yet, so starting the routine must itself set the count. One
    // frame of slack is allowed.
    EXPECT_NEAR(hit->Cooldown(), 1.5f, 1.0f / 60.0f);
    eng->frames(30);
    // 30 frames are 0.5 s, and 1.5 - 0.5 leaves 1.0; the small extra term covers rounding.
    EXPECT_NEAR(hit->Cooldown(), 1.0f, 1.0f / 60.0f + 1e-4f);
    eng->frames(58);  // 88 frames of 1/60 s: still a little left
    EXPECT_GT(hit->Cooldown(), 0.0f);
    // 91 frames are about 1.517 s, past the 1.5 s cooldown, so without a stop at zero the count
    // would be slightly negative.
    eng->frames(3);
    EXPECT_EQ(hit->Cooldown(), 0.0f);  // never below zero
    hit->SetLevel(-1);
}

// The button is usable again at 1 % left; using the skill then starts a second cooldown while
// the first one still counts. The new start must replace the old count, not run beside it
// (two counts would run the cooldown down at twice the speed).
TEST_F(SkillTableTest, CooldownStartedAgainReplacesTheRunningOne) {
    auto eng = gametest::makeEngine({});
    auto& holder = engine::GameObject::create("Hero").addComponent<CooldownHolder>();
    ISkill* focus = Skills::Get(S::WarriorFocus);
    focus->SetLevel(0);  // 10 s
    holder.startRoutine(focus->GetCooldownRoutine());
    // 595 frames are about 9.917 s, which leaves about 0.083 s of 10, or 0.83 %.
    eng->frames(595);  // under 1 % left
    ASSERT_GT(focus->Cooldown(), 0.0f);
    ASSERT_LE(focus->Cooldown() / 10.0f, 0.01f);
    holder.startRoutine(focus->GetCooldownRoutine());
    eng->frames(300);
    // One count leaves 10 - 5 = 5 s after 300 frames; two counts side by side would have used up
    // nearly all 10.
    EXPECT_NEAR(focus->Cooldown(), 5.0f, 1.0f / 30.0f);
    eng->frames(300);
    EXPECT_EQ(focus->Cooldown(), 0.0f);
    focus->SetLevel(-1);
}

}  // namespace
}  // namespace game
