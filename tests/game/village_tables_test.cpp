// The inhabitants' table and the item use action.
#include <gtest/gtest.h>

#include "game/core/FriendlyData.h"
#include "game/core/ItemAction.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Checks two parts of the village data by their visible results. The first test compares the
// static inhabitants' table, row by row and in order, with a list written out here, then looks up
// an unknown id. The second installs recording callbacks in ItemAction and sees which of them Use
// reaches for each category. The table and the callbacks are both static, so they outlive a test.
TEST(FriendlyDataTable, EachInhabitantHasItsQuestionTaskAndWay) {
    FriendlyData::Init();
    // A repeated Init has to leave six entries; rows appended a second time would make twelve.
    FriendlyData::Init();
    ASSERT_EQ(FriendlyData::mData.size(), 6u);
    struct Case {
        const char* id;
        TranslateState question;
        TaskType task;
        std::size_t waypoints;
    };
    const Case cases[] = {
        {"Character1", TranslateState::DialogueGrim, TaskType::ItemShop, 0},
        {"Character2", TranslateState::DialogueAlchemist, TaskType::Alchemist, 0},
        {"Character3", TranslateState::DialogueFarmer, TaskType::FarmShop, 0},
        {"Character4", TranslateState::None, TaskType::None, 4},
        {"Character5", TranslateState::DialogueWarehouse, TaskType::Warehouse, 0},
        {"Character6", TranslateState::DialogueCrafting, TaskType::Crafting, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const FriendlyData* d = FriendlyData::Get(c.id);
        // Fatal, because the pointer is dereferenced by the checks that follow.
        ASSERT_NE(d, nullptr) << c.id;
        EXPECT_EQ(d, &FriendlyData::mData[i]) << c.id;  // table order
        EXPECT_EQ(d->Question, c.question) << c.id;
        EXPECT_EQ(d->Task, c.task) << c.id;
        EXPECT_EQ(d->Waypoints.size(), c.waypoints) << c.id;
    }
    EXPECT_FLOAT_EQ(FriendlyData::Get("Character4")->Waypoints[3].z, -11.21f);
    gametest::LogCapture log;
    EXPECT_EQ(FriendlyData::Get("Character7"), nullptr);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Not found : Character7 in FriendlyData"));
}

TEST(ItemActionUse, TheCategoryPicksWhatUsingAnItemDoes) {
    std::vector<ItemType> drunk;
    std::vector<ItemType> planted;
    // Both callbacks hold references to vectors local to this test, so they must be cleared before
    // it returns.
    ItemAction::UsePotion = [&](ItemType t) { drunk.push_back(t); };
    ItemAction::PlantSeeds = [&](const ItemData& d) { planted.push_back(d.Type); };
    struct Case {
        TranslateState typeName;
        ItemType type;
    };
    const Case cases[] = {
        {TranslateState::TypeElixir, ItemType::SmallHealthPotion}, {TranslateState::TypeSeeds, ItemType::PumpkinSeeds},
        {TranslateState::TypeScroll, ItemType::SmallHealthPotionBook}, {TranslateState::TypePlant, ItemType::Pumpkin},
        {TranslateState::TypePotions, ItemType::LargeHealthPotion},
    };
    for (const auto& c : cases) {
        ItemData d;
        d.TypeName = c.typeName;
        d.Type = c.type;
        ItemAction::Use(d);
    }
    // One entry each: the scroll, plant and potions cases reach neither callback, even though the
    // last carries a health potion type.
    EXPECT_EQ(drunk, std::vector<ItemType>{ItemType::SmallHealthPotion});
    EXPECT_EQ(planted, std::vector<ItemType>{ItemType::PumpkinSeeds});
    ItemAction::UsePotion = nullptr;
    ItemAction::PlantSeeds = nullptr;
    ItemData elixir;
    elixir.TypeName = TranslateState::TypeElixir;
    ItemAction::Use(elixir);  // nothing installed: nothing happens
}

}  // namespace
}  // namespace game
