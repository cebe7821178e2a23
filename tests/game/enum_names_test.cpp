// The game's enumerations keep their stored numbers and their names both ways.
#include <gtest/gtest.h>

#include "game/core/DifficultyType.h"
#include "game/core/EnemyType.h"
#include "game/core/HeroAttackType.h"
#include "game/core/HeroClassType.h"
#include "game/core/HeroClassUseItemGroupType.h"
#include "game/core/HeroType.h"
#include "game/core/ItemType.h"
#include "game/core/LicenseType.h"
#include "game/core/MapType.h"
#include "game/core/ParameterType.h"
#include "game/core/SkillState.h"
#include "game/core/SlotType.h"
#include "game/core/text/TranslateState.h"

namespace game {
namespace {

// Checks one enumeration's table for order and then for round trips between number and name. The
// strict less-than between neighbours proves that no number occurs twice anywhere in the table.
// Names are compared only between neighbours, but a name repeated further apart still fails,
// because EnumFromName gives one value back and that cannot equal the values of both entries. An
// empty table passes both loops, so the sizes are tested apart from this.
template <class E>
void expectSortedAndUnique() {
    auto entries = EnumEntries(E{});
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LT(static_cast<int>(entries[i - 1].value), static_cast<int>(entries[i].value))
            << entries[i - 1].name << " / " << entries[i].name;
        EXPECT_NE(entries[i - 1].name, entries[i].name);
    }
    for (const auto& e : entries) {
        EXPECT_EQ(EnumName(e.value), e.name);
        EXPECT_EQ(EnumFromName<E>(e.name), e.value);
    }
}

TEST(EnumNames, TablesAreSortedAndRoundTrip) {
    expectSortedAndUnique<ItemType>();
    expectSortedAndUnique<SlotType>();
    expectSortedAndUnique<HeroClassUseItemGroupType>();
    expectSortedAndUnique<ParameterType>();
    expectSortedAndUnique<EnemyType>();
    expectSortedAndUnique<MapType>();
    expectSortedAndUnique<LicenseType>();
    expectSortedAndUnique<HeroType>();
    expectSortedAndUnique<HeroClassType>();
    expectSortedAndUnique<HeroAttackType>();
    expectSortedAndUnique<SkillState>();
    expectSortedAndUnique<DifficultyType>();
    expectSortedAndUnique<TranslateState>();
}

TEST(EnumNames, CountsOfNamedValues) {
    EXPECT_EQ(EnumEntries(ItemType{}).size(), 169u);
    // and 21 keys naming goods, 2 of the loot (its question and its take-all button), 5 for
    // what a purchase lacks (gold, diamonds, farming, alchemy, crafting), 5 licence names, 4
    // notices about the save files, the 2 volume sliders of the options, 2 of the heroes list's
    // switch and 3 of the stations (no recipe, what is missing, double tap)
    EXPECT_EQ(EnumEntries(TranslateState{}).size(), 304u + 21u + 2u + 5u + 5u + 4u + 2u + 2u + 3u);
    EXPECT_EQ(EnumEntries(SlotType{}).size(), 15u);
    EXPECT_EQ(EnumEntries(EnemyType{}).size(), 21u);
    EXPECT_EQ(EnumEntries(SkillState{}).size(), 16u);
}

TEST(EnumNames, StoredNumbersThatOtherFilesDependOn) {
    struct Case {
        int actual;
        int expected;
    };
    // Values are compared as plain integers, so an entry put in the middle that shifts the later
    // ones shows up here even though the table stays sorted and its names still round trip.
    const Case cases[] = {
        {static_cast<int>(ItemType::PumpkinSeeds), 16},   {static_cast<int>(ItemType::Falgrim4), 87},
        {static_cast<int>(ItemType::DiamondPlayer), 550}, {static_cast<int>(ItemType::GodShoulders), 1005},
        {static_cast<int>(ItemType::None), 1007},         {static_cast<int>(SlotType::Belt), 14},
        {static_cast<int>(SlotType::None), 15},           {static_cast<int>(TranslateState::T1), 137},
        {static_cast<int>(TranslateState::None), 138},    {static_cast<int>(TranslateState::IceMap), 297},
        {static_cast<int>(TranslateState::Language), 307}, {static_cast<int>(HeroType::None), 6},
        {static_cast<int>(EnemyType::DragonIce), 19},     {static_cast<int>(MapType::None), 4},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumNames, UnnamedNumbersAndUnknownNames) {
    // A number without an entry is named by its own digits.
    EXPECT_EQ(EnumName(static_cast<SlotType>(9)), "9");
    // 84 lies between PumpkinSeeds at 16 and Falgrim4 at 87, both named, so a mere range check
    // would wrongly accept it.
    EXPECT_FALSE(IsNamedValue(static_cast<ItemType>(84)));
    EXPECT_TRUE(IsNamedValue(ItemType::Falgrim4));
    // Lookup forgives neither a lower-case spelling nor a trailing space, and a miss gives nullopt
    // instead of some default value.
    EXPECT_EQ(EnumFromName<ItemType>("pumpkin"), std::nullopt);
    EXPECT_EQ(EnumFromName<ItemType>("Pumpkin "), std::nullopt);
}

}  // namespace
}  // namespace game
