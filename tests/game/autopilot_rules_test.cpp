// The autopilot's choices: which enemy to tap, when a skill is worth its cooldown, which
// potion to drink and when.
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/autopilot/AutopilotRules.h"

namespace {

using namespace game;
using namespace game::autopilot;

// Checks the autopilot's decisions as plain functions, with no engine or scene: each test walks a
// table of situations and compares the answer with the expected one. A foe is given as distance,
// health and whether it stands, which may be left out for one that does. The expected target is an
// index into the foes, or -1 for none. Skills are judged from distances and the hero's health
// share, potions from the health share and the cards on offer. The case name is printed on
// failure, so it should state the rule its row holds.
struct TargetCase {
    const char* name;
    std::vector<Foe> foes;
    int expected;
};

TEST(AutopilotRules, TapsTheWeakestEnemyUponTheHeroElseTheNearest) {
    // The rows place the reach between 2.5 and 3.5. Inside it health decides and distance breaks a
    // tie; with nobody inside, distance alone decides, so the foe at 6 with 400 health beats the
    // one at 12 with 20.
    const TargetCase cases[] = {
        {"none stands", {{2, 50, false}, {5, 10, false}}, -1},
        {"all far: the nearest, however strong", {{9, 300}, {6, 400}, {12, 20}}, 1},
        {"the weakest of those close, not the nearest", {{1, 200}, {2.5f, 40}, {8, 5}}, 1},
        {"a weak one just beyond reach is not chased", {{2, 200}, {3.5f, 10}}, 0},
        {"equally weak: the nearer", {{2.5f, 40}, {1.5f, 40}}, 1},
        {"a fallen enemy is never chosen", {{0.5f, 0, false}, {2, 90}, {2.8f, 120}}, 1},
    };
    for (const TargetCase& c : cases) EXPECT_EQ(ChooseTarget(c.foes), c.expected) << c.name;
    EXPECT_EQ(ChooseTarget({}), -1);
}

// `health` is a share from 0 to 1, `target` the distance to the chosen enemy or -1 without one,
// and `enemies` the distances of those on the field. `immune` says that the next hit is already
// warded off.
struct SkillCase {
    const char* name;
    SkillState skill;
    float health, target;
    std::vector<float> enemies;
    bool helps;
    bool immune = false;
};

TEST(AutopilotRules, UsesASkillOnlyWhereItReaches) {
    // Rows come in pairs on either side of a limit, so a change of range shows up here: a bolt
    // helps at 10 but not at 20, and a heal at 0.7 health but not at 0.8. Ice block needs both low
    // health and an enemy close by, so each condition is also shown failing alone.
    const SkillCase cases[] = {
        {"strike, target at hand", SkillState::WarriorHit, 1, 1, {1}, true},
        {"strike, target a few steps off", SkillState::PaladinHolyAttack, 1, 2.5f, {2.5f}, false},
        {"strike, target across the map", SkillState::WarriorHit, 1, 10, {10}, false},
        {"strike without a target", SkillState::RogueFastAttack, 1, -1, {1}, false},
        {"bolt at a target in sight", SkillState::MageFrostBolt, 1, 10, {10}, true},
        {"bolt at a target out of sight", SkillState::MageFireBall, 1, 20, {20}, false},
        {"charge from far", SkillState::WarriorCharge, 1, 8, {8}, true},
        {"charge from too close is refused", SkillState::WarriorCharge, 1, 1.5f, {1.5f}, false},
        {"frost area with nobody inside", SkillState::MageFrostArea, 1, 6, {6, 7}, false},
        {"frost area with one inside", SkillState::MageFrostArea, 1, 6, {6, 3}, true},
        {"whirl needs an enemy at the blades", SkillState::RogueAreaAttack, 1, 2, {2}, false},
        {"focus while struck at", SkillState::WarriorFocus, 1, 1, {1}, true},
        {"focus already holding", SkillState::WarriorFocus, 1, 1, {1}, false, true},
        {"ice block at full health", SkillState::MageIceBlock, 0.9f, 1, {1}, false},
        {"ice block when hurt and surrounded", SkillState::MageIceBlock, 0.4f, 1, {1}, true},
        {"ice block when hurt but alone", SkillState::MageIceBlock, 0.4f, 9, {9}, false},
        {"heal when whole", SkillState::PaladinGodHeal, 0.8f, 1, {1}, false},
        {"heal when hurt", SkillState::PaladinGodHeal, 0.7f, -1, {}, true},
        {"holy energy with enemies anywhere", SkillState::PaladinHolyEnergy, 1, -1, {30}, true},
        {"holy energy with the field empty", SkillState::PaladinHolyEnergy, 1, -1, {}, false},
    };
    for (const SkillCase& c : cases) {
        // A fresh Situation for each row keeps values from the row before out of the answer.
        Situation s;
        s.healthShare = c.health;
        s.targetDistance = c.target;
        s.nextHitImmune = c.immune;
        s.enemies = c.enemies;
        EXPECT_EQ(Helps(c.skill, s), c.helps) << c.name;
    }
}

// ItemType::None as the expected kind means that nothing is drunk.
struct PotionCase {
    const char* name;
    float health;
    std::vector<PotionCard> cards;
    ItemType expected;
};

TEST(AutopilotRules, DrinksBelowAThirdOfHealthAPotionThatIsNotLocked) {
    // A card holds the kind, the number left and whether it is locked.
    const PotionCard small{ItemType::SmallHealthPotion, 2, false};
    const PotionCard large{ItemType::LargeHealthPotion, 1, false};
    // The limit itself is excluded: exactly a third gives None, 0.33 a potion. The large potion
    // wins although the small one is listed first, so card order does not decide. A locked card or
    // one with a count of 0 is passed over.
    const PotionCase cases[] = {
        {"at a third: not yet", 1.0f / 3, {small}, ItemType::None},
        {"just below a third", 0.33f, {small}, ItemType::SmallHealthPotion},
        {"the large one first", 0.2f, {small, large}, ItemType::LargeHealthPotion},
        {"the large one locked: the small one", 0.2f, {small, {ItemType::LargeHealthPotion, 1, true}}, ItemType::SmallHealthPotion},
        {"every kind locked", 0.1f, {{ItemType::SmallHealthPotion, 3, true}}, ItemType::None},
        {"none left", 0.1f, {{ItemType::SmallHealthPotion, 0, false}, {ItemType::LargeHealthPotion, 0, false}}, ItemType::None},
        {"mana potions do not heal", 0.1f, {{ItemType::SmallManaPotion, 3, false}}, ItemType::None},
    };
    for (const PotionCase& c : cases) EXPECT_EQ(PotionToDrink(c.health, c.cards), c.expected) << c.name;
}

}  // namespace
