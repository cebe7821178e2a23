// The content check on the shipped data, and on copies of it broken the ways an author could
// break them: each broken copy must fail with a line that names the problem.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Json.h"
#include "game/core/Content.h"
#include "game/core/ContentCheck.h"
#include "game/GameSetup.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Built from the source root given at compile time, so the tests do not depend on the working
// directory.
const fs::path kShippedContent = fs::path(EMBER_SOURCE_ROOT) / "content";
const fs::path kShippedAssets = fs::path(EMBER_SOURCE_ROOT) / "assets";

// Used only for failure messages; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// A copy of the shipped data files that a case may edit before the check runs.
class DataCopy {
public:
    // Only the Data folder is copied, so cases about icons or enemy templates write those files
    // themselves. The member dir is already constructed when this body runs, although it is
    // declared last.
    DataCopy() { fs::copy(kShippedContent / "Data", dir.root() / "Data", fs::copy_options::recursive); }

    // Returns a detached document: edits to it reach the copy only through write.
    engine::Json read(const std::string& relative) const {
        std::ifstream in(dir.root() / relative);
        return engine::Json::parse(in);
    }
    // Const because it changes files on disk and not this object, which lets the cases take the
    // copy by const reference.
    void write(const std::string& relative, const engine::Json& json) const { dir.write(relative, json.dump(1)); }
    // Removing a file that does not exist is not an error here; a mistyped path leaves the data
    // intact, and the case then fails because its expected line is absent.
    void remove(const std::string& relative) const { fs::remove(dir.root() / relative); }

    // Edits the first record of `kind` (its number) in the item files.
    void editItem(int kind, const std::function<void(engine::Json&)>& edit) const {
        // Directory order is unspecified, so "first" means the first match met while walking the
        // files. That is unambiguous as long as a kind has a single record.
        for (const auto& entry : fs::directory_iterator(dir.root() / "Data/Items")) {
            const std::string relative = "Data/Items/" + entry.path().filename().string();
            engine::Json list = read(relative);
            for (auto& record : list["Data"])
                if (record["Type"] == kind) {
                    // The edit changes the parsed list in memory, so the whole file is written
                    // back before returning.
                    edit(record);
                    write(relative, list);
                    return;
                }
        }
        // Reached only when no file holds the kind. FAIL leaves just this function, so the test
        // body carries on and also reports its missing line.
        FAIL() << "no item record of kind " << kind;
    }
    // Works like editItem but stays silent when the kind is not found; the case then fails on its
    // expected line instead.
    void removeItem(int kind) const {
        for (const auto& entry : fs::directory_iterator(dir.root() / "Data/Items")) {
            const std::string relative = "Data/Items/" + entry.path().filename().string();
            engine::Json list = read(relative);
            auto& data = list["Data"];
            for (auto it = data.begin(); it != data.end(); ++it)
                if ((*it)["Type"] == kind) {
                    // Erasing invalidates the iterator, so the loop must be left straight after
                    // the write.
                    data.erase(it);
                    write(relative, list);
                    return;
                }
        }
    }

    // Public because the test passes its root to the check, and some cases write raw text or
    // images through it.
    gametest::TempContent dir;
};

// The content registry is static, so it is emptied before the check, to start clean, and after it,
// to leave nothing for the next test. The problems are plain strings and outlive both the registry
// and the engine.
std::vector<std::string> CheckFolders(std::vector<fs::path> roots) {
    registerComponents();  // the scenes and templates name the game's components
    Content::Clear();
    // Not used by name afterwards, but it must stay alive while CheckContent runs, since it serves
    // the given folders.
    auto eng = gametest::makeEngine(std::move(roots));
    auto problems = CheckContent();
    Content::Clear();
    return problems;
}

TEST(ContentCheck, ShippedDataHasNoProblems) {
    // Installed before the check so that it sees the warnings logged while the data loads.
    gametest::LogCapture log;
    const auto problems = CheckFolders({kShippedContent, kShippedAssets});
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    // Loading the shipped data warns about nothing either (no unknown icon, text or kind).
    EXPECT_EQ(log.count("skipped"), 0);
}

// Item kinds, text keys and enemy kinds by their stored numbers.
constexpr int kPumpkin = 0, kPowerRing = 13, kHealPlant = 7, kSmallHealthPotionBook = 29, kHeart = 32,
              kTomatoJuiceBook = 508, kSpider = 10, kEasyText = 111, kHeavyAxeBook = 450,
              kGoblin = 0, kOrcWarriorBoss = 12, kPlague = 2, kPumpkinSeeds = 16, kSmallHealthPotion = 76,
              kLeatherHelm = 400, kDiamondPlayer = 550;

// One way to break the data and the complete line it must produce. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct BrokenCase {
    const char* name;
    std::function<void(const DataCopy&)> breakIt;
    const char* expectedLine;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside BrokenCase;
// without it, a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class ContentCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBroken, FailsNamingTheProblem) {
    const BrokenCase& c = GetParam();
    // A fresh copy for each case, so one case's damage never reaches another.
    DataCopy data;
    c.breakIt(data);
    gametest::LogCapture log;
    // The copy is the only root, so a shipped file cannot stand in for one that the case removed.
    const auto problems = CheckFolders({data.dir.root()});
    // The expected text must equal a whole line, but other lines may appear too, since a partial
    // copy or a single break can raise several problems.
    EXPECT_THAT(problems, ::testing::Contains(std::string(c.expectedLine))) << Joined(problems);
}

const BrokenCase kBrokenCases[] = {
    {"RecipeWithThreeIngredients",
     [](const DataCopy& d) {
         auto list = d.read("Data/CombinationAlchemy.json");
         for (auto& c : list["List"])
             if (c["Recipe"] == kTomatoJuiceBook) c["CombinationItem"].erase(0);
         d.write("Data/CombinationAlchemy.json", list);
     },
     "Alchemy: TomatoJuiceBook lists 3 ingredients; a combination needs exactly 4"},
    {"RecipeIngredientThatFitsNoStationSlot",
     [](const DataCopy& d) {
         // Only the kind in the first slot changes; the number of ingredients stays the same, so
         // the slot rule is what gets broken.
         auto list = d.read("Data/CombinationCrafting.json");
         for (auto& c : list["List"])
             if (c["Recipe"] == kHeavyAxeBook) c["CombinationItem"][0]["Type"] = kPumpkin;
         d.write("Data/CombinationCrafting.json", list);
     },
     "Crafting: HeavyAxeBook needs Pumpkin, which does not fit the Craft slots"},
    {"RecipeItemWithoutCombination",
     [](const DataCopy& d) {
         auto list = d.read("Data/CombinationCrafting.json");
         auto& rows = list["List"];
         for (auto it = rows.begin(); it != rows.end(); ++it)
             if ((*it)["Recipe"] == kHeavyAxeBook) {
                 // The loop ends here because the erased iterator is no longer valid; the recipe
                 // goes from one combination to none.
                 rows.erase(it);
                 break;
             }
         d.write("Data/CombinationCrafting.json", list);
     },
     "Recipes: HeavyAxeBook has 0 combinations; it needs exactly one"},
    {"LessonRecipeWithOtherIngredients",
     [](const DataCopy& d) {
         // Index 3 is the fourth ingredient. Making it a HealPlant gives four of them and no
         // Heart, so the count of four still holds and only the lesson's own rule breaks.
         auto list = d.read("Data/CombinationAlchemy.json");
         for (auto& c : list["List"])
             if (c["Recipe"] == kSmallHealthPotionBook) c["CombinationItem"][3]["Type"] = kHealPlant;
         d.write("Data/CombinationAlchemy.json", list);
     },
     "Lesson: SmallHealthPotionBook must combine HealPlant, HealPlant, HealPlant, Heart into SmallHealthPotion"},
    {"LessonRecipeNotOnTheSeventhRow",
     [](const DataCopy& d) { d.editItem(kSmallHealthPotionBook, [](engine::Json& r) { r["VisibleInAlchemyShop"] = false; }); },
     "Lesson: the alchemist's seventh row must be SmallHealthPotionBook"},
    {"MissingItemRecord", [](const DataCopy& d) { d.removeItem(kPowerRing); }, "Items: no record for PowerRing"},
    {"DuplicateItemRecord",
     [](const DataCopy& d) {
         auto list = d.read("Data/Items/00_Plants.json");
         // Appends a copy of the file's first record, Pumpkin, which makes two records of the same
         // kind.
         list["Data"].push_back(list["Data"][0]);
         d.write("Data/Items/00_Plants.json", list);
     },
     "Items: Pumpkin has 2 records (only the first one is used)"},
    {"NameWithoutText",
     [](const DataCopy& d) { d.editItem(kPumpkin, [](engine::Json& r) { r["Name"] = kEasyText; }); },
     "Texts: Pumpkin Name (Easy) has no text in English, Polish, German"},
    {"UsageTextLeftOut",
     [](const DataCopy& d) { d.editItem(kHeart, [](engine::Json& r) { r.erase("Use"); }); },
     "Texts: Heart Use has no text key"},
    {"EnemyWithoutDropEntry",
     [](const DataCopy& d) {
         // Removes Spider's whole row, not just its items, so the check finds no entry for that
         // enemy.
         auto list = d.read("Data/DropData.json");
         auto& rows = list["Data"];
         for (auto it = rows.begin(); it != rows.end(); ++it)
             if ((*it)["EnemyType"] == kSpider) {
                 rows.erase(it);
                 break;
             }
         d.write("Data/DropData.json", list);
     },
     "Drops: no entry for Spider"},
    {"GapInTheMissionNumbers", [](const DataCopy& d) { d.remove("Data/Missions/Mission005.json"); },
     "Missions: mission 5 (in load order) has the ID 6; IDs must run 0, 1, 2, ... without gaps"},
    {"FirstMissionWithABoss",
     [](const DataCopy& d) {
         auto m = d.read("Data/Missions/Mission000.json");
         // Only the kind changes and the level stays as shipped, so the boss is what makes the
         // mission unsuitable.
         m["Waves"][0]["Enemies"][0]["Type"] = kOrcWarriorBoss;
         d.write("Data/Missions/Mission000.json", m);
     },
     "Missions: mission 0 must suit a new warrior (enemies of level 1 or 2, no boss)"},
    {"NoBossBeforeARecruitmentThreshold",
     [](const DataCopy& d) {
         auto m = d.read("Data/Missions/Mission002.json");
         // Every enemy in every wave is replaced, because a single boss left anywhere would still
         // satisfy the rule.
         for (auto& wave : m["Waves"])
             for (auto& enemy : wave["Enemies"]) enemy["Type"] = kGoblin;
         d.write("Data/Missions/Mission002.json", m);
     },
     "Missions: mission 2, the last before Belilo can be recruited, has no boss"},
    {"UnreadableFile", [](const DataCopy& d) { d.dir.write("Data/Missions/Mission003.json", "{\"ID\": 3,"); },
     "Assets: Data/Missions/Mission003 cannot be read (see the log)"},
    {"IconSetWithoutAnItemsIcon", [](const DataCopy& d) { d.dir.writePng("Icons/Pumpkin.png"); },
     "Icons: no icon for Garlic"},
    {"EnemyTemplatesWithoutOneKind", [](const DataCopy& d) { d.dir.write("Objects/Enemy/Goblin.json", "{}"); },
     "Enemies: no object template Objects/Enemy/Plague"},
    {"MissingAsset", [](const DataCopy& d) { d.remove("Data/HuntingData.json"); }, "Assets: Data/HuntingData is missing"},
    {"NegativePrice", [](const DataCopy& d) { d.editItem(kPumpkin, [](engine::Json& r) { r["PriceGold"] = -1; }); },
     "Items: Pumpkin has a negative price"},
    {"LessonSeedsNotOnTheFirstRow",
     [](const DataCopy& d) { d.editItem(kPumpkinSeeds, [](engine::Json& r) { r["VisibleInFarmShop"] = false; }); },
     "Lesson: the seed trader's first row must be PumpkinSeeds"},
    {"DiamondsNotSoldByTheItemTrader",
     [](const DataCopy& d) { d.editItem(kDiamondPlayer, [](engine::Json& r) { r["VisibleInItemShop"] = false; }); },
     "Shops: DiamondPlayer must be sold by the item trader and stackable (bought through the count dialog)"},
    {"PotionThatDoesNotStack",
     [](const DataCopy& d) { d.editItem(kSmallHealthPotion, [](engine::Json& r) { r["Stackable"] = false; }); },
     "Potions: SmallHealthPotion must be stackable and usable"},
    {"StackableEquipment",
     [](const DataCopy& d) { d.editItem(kLeatherHelm, [](engine::Json& r) { r["Stackable"] = true; }); },
     "Equipment: LeatherHelm must not be stackable"},
    {"DropChanceAboveAHundred",
     [](const DataCopy& d) {
         auto list = d.read("Data/DropData.json");
         // 101 is the first whole number past the upper limit. It goes on Goblin's first drop,
         // which is the GoblinFinger named in the expected line.
         for (auto& entry : list["Data"])
             if (entry["EnemyType"] == kGoblin) entry["Items"][0]["DropChance"] = 101;
         d.write("Data/DropData.json", list);
     },
     "Drops: Goblin drops GoblinFinger with a chance of 101%, outside 0 to 100"},
    {"LicenceWithoutAPrice",
     [](const DataCopy& d) {
         auto list = d.read("Data/HuntingData.json");
         // Zero stands for a licence without a price; the record itself stays, so the complaint is
         // about the price and not a missing entry.
         for (auto& record : list["Data"])
             if (record["Type"] == kPlague) record["LicensePrice"] = 0;
         d.write("Data/HuntingData.json", list);
     },
     "Hunting: the licence for Plague needs a price"},
    {"MissionEnemyBelowLevelOne",
     [](const DataCopy& d) {
         auto m = d.read("Data/Missions/Mission004.json");
         // Level 0 is just under the lowest allowed level. The wave at index 0 is reported as wave
         // 1, while the mission keeps its own number, 4.
         m["Waves"][0]["Enemies"][0]["Level"] = 0;
         d.write("Data/Missions/Mission004.json", m);
     },
     "Missions: mission 4, wave 1 has an enemy below level 1"},
};

// Names each test after its case, for example
// Cases/ContentCheckBroken.FailsNamingTheProblem/NegativePrice, so one case can be run by filter
// and adding a case does not renumber the others.
INSTANTIATE_TEST_SUITE_P(Cases, ContentCheckBroken, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) { return param.param.name; });

}  // namespace
}  // namespace game
