// The hero-class table and the hero model: statistics, equipment bonuses, experience, skills.
#include <gtest/gtest.h>

#include "game/core/Content.h"
#include "game/core/HeroData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using G = HeroClassUseItemGroupType;

// Calls Init on the four static tables before each test. The heroes outlive a test and a repeated
// Hero::Init keeps those it finds, so a test that changes a shared hero puts him back itself.
// Tests that need their own level or equipment build a local Hero from a table row instead.
class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        SkillData::Init();
        HeroData::Init();
        Skills::Init();
        Hero::Init();
    }
    // Dereferences without a check: HeroData::Get gives null for None, so pass only a type that
    // has a row.
    static const HeroData& row(HeroType type) { return *HeroData::Get(type); }
};

TEST_F(HeroTest, LevelOneStatisticsWithoutEquipment) {
    struct Case {
        HeroType type;
        int health, strength, attackPower, magic, magicPower;
    };
    // Level 1 adds 5 health and 3 strength to the hero's base, and power is a third of its
    // statistic, rounded down. Falgrim has 200 + 5 = 205 health, 80 + 3 = 83 strength and 83 / 3 =
    // 27 attack power; Agammer has 313 / 3 = 104 magic power.
    const Case cases[] = {
        {HeroType::Falgrim, 205, 83, 27, 3, 1},  {HeroType::Belilo, 205, 113, 37, 3, 1},
        {HeroType::Talven, 405, 3, 1, 303, 101}, {HeroType::Agammer, 425, 3, 1, 313, 104},
        {HeroType::Durak, 305, 203, 67, 203, 67},
    };
    for (const auto& c : cases) {
        Hero hero(row(c.type), true);
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(hero.Vitality(), 1);
        EXPECT_EQ(hero.Health(), c.health);
        EXPECT_EQ(hero.Strength(), c.strength);
        EXPECT_EQ(hero.AttackPower(), c.attackPower);
        EXPECT_EQ(hero.Magic(), c.magic);
        EXPECT_EQ(hero.MagicPower(), c.magicPower);
        EXPECT_EQ(hero.HitChance(), 70);
        EXPECT_EQ(hero.CritChance(), 10);
        EXPECT_EQ(hero.Mana(), 100);
        EXPECT_EQ(hero.PhysicProtection() + hero.FireProtection() + hero.IceProtection(), 0);
    }
}

// The need grows with the level: 30 at level 1, 60 at level 2, and 90 is enough at level 3.
TEST_F(HeroTest, ExperienceGainsAtMostOneLevelPerCallAndDropsTheSurplus) {
    Hero hero(row(HeroType::Falgrim), true);
    int levelUps = 0;
    const int id = hero.AddLevelUp([&] { ++levelUps; });
    EXPECT_FLOAT_EQ(hero.NeedExperience(), 30.0f);
    hero.AddExperience(29.5f);
    EXPECT_EQ(hero.Level, 1);
    EXPECT_FLOAT_EQ(hero.Experience, 29.5f);
    EXPECT_EQ(levelUps, 0);
    // 29.5 + 0.5 meets the need of 30 exactly, and meeting it is enough.
    hero.AddExperience(0.5f);
    EXPECT_EQ(hero.Level, 2);
    EXPECT_EQ(hero.Experience, 0.0f);
    EXPECT_EQ(levelUps, 1);
    // Writing the field skips the level check in AddExperience. Level 2 needs 60, so 30 is one
    // half.
    hero.Experience = 30.0f;
    EXPECT_FLOAT_EQ(hero.ExperienceNormalized(), 0.5f);
    hero.Experience = 0.0f;
    // 1000 would cover the needs of levels 2 and 3 together, yet one level is gained and nothing
    // is carried over.
    hero.AddExperience(1000.0f);
    EXPECT_EQ(hero.Level, 3);
    EXPECT_EQ(hero.Experience, 0.0f);
    hero.RemoveLevelUp(id);
    hero.AddExperience(90.0f);
    EXPECT_EQ(hero.Level, 4);
    EXPECT_EQ(levelUps, 2);  // removed before the last level
}

TEST_F(HeroTest, WornItemsAddTheirStatistics) {
    gametest::TempContent dir;
    dir.write("Data/Items/Gear.json",
              R"({"Data":[{"Type":401,"Vitality":4,"AttackPower":5,"Strength":6,"FireProtection":2},
                          {"Type":451,"AttackPower":10,"CritChance":3,"IceProtection":7}]})");
    auto eng = gametest::makeEngine({dir.root()});
    Content::Init();
    Hero hero(row(HeroType::Falgrim), true);
    // Level 3 gives 3 vitality and 9 strength. With the belt's 4 and 6 that makes 7 vitality,
    // hence 7 * 5 = 35 health above the base, and 95 strength.
    hero.Level = 3;
    std::vector<ItemType> slots(10, ItemType::None);
    slots[9] = ItemType::LeatherBelt;
    slots[8] = ItemType::HeavyAxe;
    hero.SetEquipment(slots);
    EXPECT_EQ(hero.Equipment[9], ItemType::LeatherBelt);
    EXPECT_EQ(hero.Vitality(), 7);
    EXPECT_EQ(hero.Health(), 200 + 35);
    EXPECT_EQ(hero.Strength(), 80 + 6 + 9);          // 95
    EXPECT_EQ(hero.AttackPower(), 15 + 95 / 3);      // the items' 15 plus 31
    EXPECT_EQ(hero.CritChance(), 13);
    EXPECT_EQ(hero.FireProtection(), 2);
    EXPECT_EQ(hero.IceProtection(), 7);
    // The items alone, 5 + 10, without the third of the strength that AttackPower adds.
    EXPECT_EQ(hero.GetItemBonus(ParameterType::AttackPower), 15);
    slots[8] = ItemType::None;
    hero.SetEquipment(slots);
    // The axe gives no strength, so that stays 95 and only the axe's 10 goes: 46 becomes 36.
    EXPECT_EQ(hero.AttackPower(), 5 + 95 / 3);  // the axe is gone at once
    Content::Clear();
}

TEST_F(HeroTest, TheFiveHeroesStartWithTheirSkillsAndLevels) {
    ASSERT_EQ(Hero::HeroesList.size(), 5u);
    struct Case {
        HeroType type;
        SkillState skills[3];
        // Level -1 is a skill not learnt yet, 0 is its first rank.
        int levels[3];
    };
    const Case cases[] = {
        {HeroType::Falgrim, {SkillState::WarriorHit, SkillState::WarriorFocus, SkillState::WarriorCharge}, {0, 0, -1}},
        {HeroType::Belilo, {SkillState::RogueFastAttack, SkillState::RogueThrow, SkillState::RogueAreaAttack}, {0, 0, 0}},
        {HeroType::Talven, {SkillState::MageFrostBolt, SkillState::MageIceBlock, SkillState::MageFrostArea}, {0, 0, 0}},
        {HeroType::Durak, {SkillState::PaladinHolyAttack, SkillState::PaladinHolyEnergy, SkillState::PaladinGodHeal}, {0, 0, -1}},
    };
    for (const auto& c : cases) {
        Hero fresh(row(c.type), false);  // resets the shared instances to the starting levels
        Hero* hero = Hero::Get(c.type);
        ASSERT_NE(hero, nullptr);
        for (int i = 0; i < 3; ++i) {
            // Pointers are compared: the hero's slot and Skills::Get must lead to one object, so a
            // level set through either is seen through both.
            EXPECT_EQ(hero->Skill[i], Skills::Get(c.skills[i])) << EnumName(c.type) << " slot " << i;
            EXPECT_EQ(hero->Skill[i]->Level(), c.levels[i]) << EnumName(c.type) << " slot " << i;
        }
    }
    Hero::Get(HeroType::Falgrim)->Level = 4;
    // A second Init must neither add heroes nor replace the ones there, so level 4 survives it.
    // The level then goes back to 1 because this hero is shared with later tests.
    Hero::Init();
    EXPECT_EQ(Hero::HeroesList.size(), 5u);
    EXPECT_EQ(Hero::Get(HeroType::Falgrim)->Level, 4);
    Hero::Get(HeroType::Falgrim)->Level = 1;
}

TEST_F(HeroTest, ClassGroupsDecideWhoMayWearAnItem) {
    struct Case {
        HeroType hero;
        G group;
        bool allowed;
    };
    // None puts no limit on the wearer. A joint group admits its members: WarriorAndRogue takes
    // Falgrim and refuses Durak.
    const Case cases[] = {
        {HeroType::Falgrim, G::Warrior, true},          {HeroType::Falgrim, G::WarriorAndRogue, true},
        {HeroType::Falgrim, G::None, true},             {HeroType::Falgrim, G::Rogue, false},
        {HeroType::Falgrim, G::FrostAndFireMage, false}, {HeroType::Durak, G::Paladin, true},
        {HeroType::Durak, G::None, true},               {HeroType::Durak, G::WarriorAndRogue, false},
        {HeroType::Talven, G::FrostAndFireMage, true},  {HeroType::Agammer, G::FrostMage, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row(c.hero).CanUseItemClassGroupType(c.group), c.allowed) << EnumName(c.hero) << " " << EnumName(c.group);
}

TEST_F(HeroTest, TableRowsAndRecruitmentRequirements) {
    // SetUp has filled the table already, so this call would leave ten rows if Init appended.
    HeroData::Init();
    ASSERT_EQ(HeroData::mData.size(), 5u);
    EXPECT_EQ(row(HeroType::Falgrim).BuyReqMissionComplete, 0);
    EXPECT_EQ(row(HeroType::Falgrim).mPriceGold, 1);
    EXPECT_EQ(row(HeroType::Falgrim).mPriceDiamonds, 1);
    EXPECT_EQ(row(HeroType::Durak).BuyReqMissionComplete, 25);
    EXPECT_EQ(row(HeroType::Talven).mClassName, TranslateState::ClassFrostMage);
    EXPECT_EQ(row(HeroType::Talven).mDescription, TranslateState::DescriptionFrostMage);
    EXPECT_EQ(row(HeroType::Talven).mAttackType, HeroAttackType::MagicFrost);
    EXPECT_EQ(row(HeroType::Agammer).BaseMana, 100);
    int recruitableAtStart = 0;
    // A true comparison adds 1, which counts the heroes who need no mission; Falgrim is the one.
    for (const auto& r : HeroData::mData) recruitableAtStart += r.BuyReqMissionComplete == 0;
    EXPECT_EQ(recruitableAtStart, 1);
}

TEST_F(HeroTest, MissingHeroesAreLoggedByName) {
    // The capture has to exist before the lookups, which log their warning as they return null.
    gametest::LogCapture log;
    EXPECT_EQ(HeroData::Get(HeroType::None), nullptr);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Not found : None in HeroData"));
    EXPECT_EQ(Hero::Get(HeroType::Count), nullptr);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Not found : Count in Hero list"));
}

}  // namespace
}  // namespace game
