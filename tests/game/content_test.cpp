// The content registry: item lists, shop lists, recipes, drops and missions from data files,
// and its lookups with their log messages.
#include <gtest/gtest.h>

#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

using engine::LogLevel;
using gametest::LogCapture;
using gametest::TempContent;

// Writes a small content folder and makes an engine over it, but leaves Content::Init to each
// test, so that a test can first add files or start capturing the log. The numbers in the JSON are
// the stored values of the enums: 16 is PumpkinSeeds, 0 Pumpkin, 29 SmallHealthPotionBook, 451
// HeavyAxe. Content is static, so it is cleared before and after each test.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Content::Clear();
        dir.write("Data/Items/A.json",
                  R"({"Data":[{"Type":16,"PriceGold":5,"VisibleInFarmShop":true},
                              {"Type":0,"PriceGold":3,"Stackable":true,"VisibleInItemShop":true,"VisibleInAlchemyShop":true}]})");
        // Kind 16 appears again with price 99, against 5 in A.json, to show which of two records a
        // lookup returns.
        dir.write("Data/Items/B.json",
                  R"({"Data":[{"Type":29,"VisibleInAlchemyShop":true},{"Type":16,"PriceGold":99},
                              {"Type":451,"VisibleInCraftShop":true,"AttackPower":7}]})");
        // Recipe 450 is also in the crafting list, with another result: 1 (Garlic) here and 451
        // (HeavyAxe) there. The two results tell which list answered.
        dir.write("Data/CombinationAlchemy.json",
                  R"({"List":[{"Recipe":29,"CombinationItem":[{"Type":7},{"Type":7},{"Type":7},{"Type":32}],"ResultItem":76},
                              {"Recipe":450,"ResultItem":1}]})");
        dir.write("Data/CombinationCrafting.json", R"({"List":[{"Recipe":450,"ResultItem":451},{"Recipe":410,"ResultItem":411}]})");
        dir.write("Data/DropData.json", R"({"Data":[{"EnemyType":2,"Items":[{"ItemType":31,"DropChance":40}]}]})");
        // Written before Mission00, so creation order differs from path order. It also leaves out
        // its rewards, which lets a test read their defaults.
        dir.write("Data/Missions/Mission01.json", R"({"ID":1,"Map":1})");
        dir.write("Data/Missions/Mission00.json", R"({"ID":0,"Map":0,"Waves":[{"Enemies":[{"Type":2,"Level":1}]}]})");
        dir.writePng("Icons/Pumpkin.png");
        dir.writePng("Icons/Enemy128/Goblin.png");
        // The engine comes last so that its resource loader meets a finished folder. A test that
        // writes more files afterwards has to clear the loader's cache.
        eng = gametest::makeEngine({dir.root()});
    }
    void TearDown() override {
        // Content is emptied while the engine still exists, the same order CheckFolders uses in
        // the content check test.
        Content::Clear();
        eng.reset();
    }

    // Declared before the engine, so it is destroyed after it.
    TempContent dir;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(ContentTest, ItemTableIsTheListsConcatenatedAndShopsFilterItInOrder) {
    Content::Init();
    // Two records from A.json and three from B.json; the repeated PumpkinSeeds stays in the table
    // as an entry of its own.
    ASSERT_EQ(Content::ItemData.size(), 5u);
    std::vector<ItemType> order;
    for (auto* i : Content::ItemData) order.push_back(i->Type);
    EXPECT_EQ(order, (std::vector<ItemType>{ItemType::PumpkinSeeds, ItemType::Pumpkin, ItemType::SmallHealthPotionBook,
                                            ItemType::PumpkinSeeds, ItemType::HeavyAxe}));
    // The first record of a repeated kind shadows the later one.
    EXPECT_EQ(Content::GetItemData(ItemType::PumpkinSeeds)->PriceGold, 5);

    // Pumpkin comes from A.json and the book from B.json, so the shop keeps the order of the
    // table. PumpkinSeeds lacks the alchemy flag and is left out.
    ASSERT_EQ(Content::ShopAlchemy.size(), 2u);
    EXPECT_EQ(Content::ShopAlchemy[0]->Type, ItemType::Pumpkin);
    EXPECT_EQ(Content::ShopAlchemy[1]->Type, ItemType::SmallHealthPotionBook);
    ASSERT_EQ(Content::ShopItems.size(), 1u);
    EXPECT_EQ(Content::ShopItems[0], Content::ShopAlchemy[0]);  // shared, not copied
    ASSERT_EQ(Content::ShopFarming.size(), 1u);
    ASSERT_EQ(Content::ShopCrafting.size(), 1u);
    EXPECT_EQ(Content::ShopCrafting[0]->AttackPower, 7);
}

TEST_F(ContentTest, FieldsLeftOutOfARecordKeepTheirDefaults) {
    Content::Init();
    const ItemData* book = Content::GetItemData(ItemType::SmallHealthPotionBook);
    ASSERT_NE(book, nullptr);
    // The book's record sets only its type and one shop flag. A price left out is 1, not 0.
    EXPECT_EQ(book->PriceGold, 1);
    EXPECT_EQ(book->Name, TranslateState::None);
    EXPECT_EQ(book->TypeName, TranslateState::None);
    EXPECT_EQ(book->Use, TranslateState::None);
    EXPECT_EQ(book->Slot, SlotType::None);
    EXPECT_EQ(book->HeroUseClassType, HeroClassUseItemGroupType::None);
    EXPECT_FALSE(book->Stackable);

    const ItemCombinationData* c = Content::GetCombinationItem(ItemType::SmallHealthPotionBook);
    ASSERT_NE(c, nullptr);
    // A new record already holds four entries, so loading must replace them; appending the four
    // from the file would give eight.
    EXPECT_EQ(c->CombinationItem.size(), 4u);
    EXPECT_EQ(c->CombinationItem[3].Type, ItemType::Heart);
    EXPECT_EQ(c->ResultItem, ItemType::SmallHealthPotion);
    EXPECT_EQ(ItemCombinationData{}.CombinationItem.size(), 4u);  // a new record starts with four entries
}

TEST_F(ContentTest, RecipeInBothListsIsFoundInTheAlchemyList) {
    Content::Init();
    const ItemCombinationData* c = Content::GetCombinationItem(ItemType::HeavyAxeBook);
    ASSERT_NE(c, nullptr);
    // Garlic is the result in the alchemy list. HeavyAxe here would mean that the crafting list
    // was searched first.
    EXPECT_EQ(c->ResultItem, ItemType::Garlic);
    // Recipe 410 is only in the crafting list, so the search must go on to it when the alchemy
    // list has no match.
    ASSERT_NE(Content::GetCombinationItem(ItemType::LeatherArmorBook), nullptr);
    EXPECT_EQ(Content::GetCombinationItem(ItemType::LeatherArmorBook)->ResultItem, ItemType::LeatherArmor);
}

TEST_F(ContentTest, FailedLookupsLogTheKeyByName) {
    Content::Init();
    // Starts after Init, so only messages from the lookups are captured.
    LogCapture log;
    struct Case {
        // The lookup is wrapped in a function so that it runs inside the loop, after the log is
        // cleared, and not while the table is being built.
        std::function<bool()> lookupIsEmpty;
        LogLevel level;
        std::string message;
    };
    // Names are matched exactly: a trailing space or a small first letter is enough to miss. The
    // key is logged unchanged, which is why the message for "Pumpkin " has two spaces in a row.
    const Case cases[] = {
        {[] { return Content::GetItemData(ItemType::GodHelm) == nullptr; }, LogLevel::Info,
         "Can't find item type: GodHelm in item data"},
        {[] { return Content::GetCombinationItem(ItemType::SmallHealthPotion) == nullptr; }, LogLevel::Info,
         "Can't find item type: SmallHealthPotion in combination item data"},
        {[] { return Content::GetIcon("Pumpkin ") == nullptr; }, LogLevel::Warning, "Icon: Pumpkin  not founded"},
        {[] { return Content::GetIcon("pumpkin") == nullptr; }, LogLevel::Warning, "Icon: pumpkin not founded"},
        {[] { return Content::GetObject("Enemy/Nobody") == nullptr; }, LogLevel::Warning,
         "Object: Enemy/Nobody not founded"},
        {[] { return Content::GetMaterial("Plant") == nullptr; }, LogLevel::Warning, "Material: Plant not founded"},
        {[] { return Content::DropData->GetItems(EnemyType::Goblin).empty(); }, LogLevel::Error,
         "Not found enemy: Goblin in DropDataList"},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_TRUE(c.lookupIsEmpty()) << c.message;
        EXPECT_TRUE(log.has(c.level, c.message)) << c.message;
        // Exactly one line: a failed lookup must not log a second message beside the expected one.
        EXPECT_EQ(log.lines.size(), 1u) << c.message;
    }
    log.clear();
    EXPECT_EQ(Content::GetAudio("Nothing"), nullptr);
    EXPECT_TRUE(log.lines.empty());  // a missing sound is silent
}

TEST_F(ContentTest, IconsAreFoundByTheirOwnNameInSubfoldersToo) {
    Content::Init();
    ASSERT_NE(Content::GetIcon("Pumpkin"), nullptr);
    EXPECT_EQ(Content::GetIcon("Pumpkin")->path, "Icons/Pumpkin");
    ASSERT_NE(Content::GetIcon("Goblin"), nullptr);
    // The key is the bare file name, while the path keeps the subfolder and drops the extension.
    // Two icons of the same name in different folders would therefore share one key.
    EXPECT_EQ(Content::GetIcon("Goblin")->path, "Icons/Enemy128/Goblin");
}

TEST_F(ContentTest, MissionsAndDropsLoadInPathOrder) {
    Content::Init();
    ASSERT_EQ(Content::MissionData.size(), 2u);
    EXPECT_EQ(Content::MissionData[0]->ID, 0);
    EXPECT_EQ(Content::MissionData[1]->ID, 1);
    // Mission01.json gives neither reward, so 10 gold and 1 diamond are the defaults of a mission
    // record.
    EXPECT_EQ(Content::MissionData[1]->Gold, 10);
    EXPECT_EQ(Content::MissionData[1]->Diamonds, 1);
    ASSERT_EQ(Content::MissionData[0]->Waves.size(), 1u);
    EXPECT_EQ(Content::MissionData[0]->Waves[0].Enemies[0].Type, EnemyType::Plague);
    const auto& drops = Content::DropData->GetItems(EnemyType::Plague);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].ItemType, ItemType::PlagueTusk);
    EXPECT_EQ(drops[0].DropChance, 40);
    EXPECT_EQ(Content::HuntingData, nullptr);  // missing asset: empty, silently
}

TEST_F(ContentTest, BrokenAssetsAreLoggedAndSkipped) {
    // Three kinds of damage: C is valid JSON with text where the kind's number belongs, D breaks
    // off in the middle, and the hunting file has a fractional price.
    dir.write("Data/Items/C.json", R"({"Data":[{"Type":"Pumpkin"}]})");
    dir.write("Data/Items/D.json", R"({"Data":[{"Type":1)");
    dir.write("Data/HuntingData.json", R"({"Data":[{"Type":2,"LicensePrice":2.5}]})");
    eng->resources().clearCache();  // let the resource loader see the new files
    LogCapture log;
    Content::Init();
    // C.json and D.json add nothing, and neither keeps the good files from loading.
    EXPECT_EQ(Content::ItemData.size(), 5u);  // A and B only
    EXPECT_EQ(Content::HuntingData, nullptr);
    EXPECT_EQ(log.count("Data/Items/C skipped"), 1);
    EXPECT_EQ(log.count("Data/HuntingData skipped"), 1);
    EXPECT_EQ(log.count("D.json"), 1);  // not JSON at all: the resource loader reports it
}

TEST_F(ContentTest, InitRebuildsTheListsOverTheSameRecords) {
    Content::Init();
    const ItemData* first = Content::GetItemData(ItemType::HeavyAxe);
    // Emptying one list by hand shows that the second Init fills it again. The item table must
    // still hold 5 records, where appending would give 10.
    Content::ShopItems.clear();
    Content::Init();
    EXPECT_EQ(Content::ItemData.size(), 5u);
    EXPECT_EQ(Content::ShopItems.size(), 1u);
    // The pointer itself is compared: an item pointer taken before a repeated Init still refers to
    // the record in use.
    EXPECT_EQ(Content::GetItemData(ItemType::HeavyAxe), first);
}

TEST(ItemDataRecord, ParameterTypeSelectsTheFieldOfTheSameName) {
    ItemData d;
    // The order must follow the numbers of ParameterType, because the field at index i is given
    // 100 + i and the parameter numbered i must return that value. Reading a neighbouring field
    // would give a different number.
    int* fields[] = {&d.AttackPower, &d.MagicPower, &d.Strength,         &d.Magic,          &d.Vitality,
                     &d.HitChance,   &d.CritChance, &d.PhysicProtection, &d.FireProtection, &d.IceProtection};
    for (int i = 0; i < 10; ++i) *fields[i] = 100 + i;
    // The empty ParameterType value only selects which enum's entries are listed.
    for (const auto& e : EnumEntries(ParameterType{}))
        EXPECT_EQ(d.GetParameter(e.value), 100 + static_cast<int>(e.value)) << e.name;
    // Asked by number, so this check does not depend on the table of names.
    EXPECT_EQ(d.GetParameter(static_cast<ParameterType>(9)), 109);  // IceProtection
}

}  // namespace
}  // namespace game
