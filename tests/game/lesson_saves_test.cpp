// What the lesson leaves in the saved game: nothing but the player record as the lesson began
// while it runs (so a quit in the middle costs nothing twice), and, from the save after its
// end in the first hunt, every record of the village it left.
#include "tests/game/LessonFixture.h"

#include "engine/core/Json.h"
#include "game/player/SaveFile.h"
#include "game/village/goods/PanelInventory.h"

namespace lessontest {
namespace {

using game::ItemType;
using game::TranslateState;

class LessonSavesTest : public LessonTest {
protected:
    bool saved(const std::string& name) const { return std::filesystem::exists(data.path() / name); }
    engine::Json record(const std::string& name) const {
        return engine::Json::parse(game::DecodeSaveFile(data.path() / name));
    }
    void quit() { game::GameEventManager::Dispatch(game::GameEventManager::Event::RequestSaveData); }
};

TEST_F(LessonSavesTest, AQuitInTheMiddleKeepsThePlayerAsTheLessonBeganWithTheSwitchesSetSince) {
    // The player chooses German on the language panel of the first step.
    ASSERT_TRUE(followUntil([&] { return shown("PanelSelectLanguage"); }, 5)) << describe();
    input->tap("CanvasInterface/PanelSelectLanguage/Content/#2");
    frames(5);
    game::Player::Instance().AudioEnabled = false;
    // Seeds, a recipe and the first hero bought, the hero recruited with a diamond.
    ASSERT_TRUE(followUntil([&] { return step() == "LoadWorld"; })) << describe();
    ASSERT_LT(game::Player::Instance().Diamonds, 10);
    quit();
    const engine::Json player = record("Player.json");
    EXPECT_EQ(player["Gold"], 800);
    EXPECT_EQ(player["Diamonds"], 10);
    EXPECT_EQ(player["LanguageType"], static_cast<int>(game::Language::Type::DE));
    EXPECT_EQ(player["AudioEnabled"], false);
    EXPECT_EQ(record("Tutorial.json")["IsActive"], true);  // the next start begins the lesson again
    for (const char* other : {"Heroes.json", "Inventory.json", "Team.json", "Farming.json", "Warehouse.json", "AlchemyPanel.json"})
        EXPECT_FALSE(saved(other)) << other;
    // The world map neither reads the start back nor writes anything else.
    const int gold = game::Player::Instance().Gold;
    ASSERT_TRUE(followUntil([&] { return step() == "World" && eng->scenes().active().name() == "World"; })) << describe();
    frames(10);
    EXPECT_EQ(game::Player::Instance().Gold, gold);
    quit();
    EXPECT_EQ(record("Player.json")["Gold"], 800);
}

TEST_F(LessonSavesTest, TheFirstHuntStartsFromTheVillageAndTheSaveAfterTheLessonWritesItAll) {
    ASSERT_TRUE(followUntil([&] { return eng->scenes().active().name().find("FightMap") == 0; })) << describe();
    frames(2);
    // The potion brewed in the village is in the hunt's inventory, as the village left it.
    EXPECT_EQ(game::Goods::Instance().Inventory.CountOf(ItemType::SmallHealthPotion), 1);
    ASSERT_TRUE(followToTheEnd(300)) << describe();
    EXPECT_EQ(record("Tutorial.json")["IsActive"], false);
    const engine::Json heroes = record("Heroes.json")["HeroesList"];
    EXPECT_EQ(heroes[0]["Bought"], true);
    EXPECT_EQ(record("Team.json")["ActiveHero"], static_cast<int>(game::HeroType::Falgrim));
    // The recipe bought for the cauldron is still in its recipe slot.
    EXPECT_NE(game::DecodeSaveFile(data.path() / "AlchemyPanel.json").find(std::to_string(static_cast<int>(ItemType::SmallHealthPotionBook))),
              std::string::npos);
    for (const char* village : {"Farming.json", "Warehouse.json", "CraftPanel.json", "Inventory.json"})
        EXPECT_TRUE(saved(village)) << village;
    // 800 gold less 5 for the seeds, 12 more for the pumpkin, 100 for the recipe and 1 for
    // the warrior, with one of the ten diamonds.
    EXPECT_EQ(record("Player.json")["Gold"], 706);
    EXPECT_EQ(record("Player.json")["Diamonds"], 9);
}

}  // namespace
}  // namespace lessontest
