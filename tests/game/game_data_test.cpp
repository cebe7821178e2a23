// The save component: who gets the lesson, which files each scene writes and reads, a new
// game's files, no save before the scene's load, and the broken-file table (each bad file is
// kept aside, the rest loads, and the next save loses nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemLocales.h"
#include "game/core/ISkill.h"
#include "game/core/text/Notices.h"
#include "game/player/GameData.h"
#include "game/player/LiveRecordChecks.h"
#include "game/player/SaveGuard.h"
#include "tests/engine/FileFaults.h"
#include "tests/game/SaveTestSupport.h"

namespace game {
namespace {

using Event = GameEventManager::Event;

// The files a village save leaves behind once the lesson is over. Tests compare them as a set or
// look them up by name, so the order here carries no meaning.
const std::vector<std::string> kAllFiles = {"Player.json",   "Tutorial.json",  "Heroes.json",
                                            "Inventory.json", "Team.json",      "Farming.json",
                                            "Warehouse.json", "AlchemyPanel.json", "CraftPanel.json"};

// Gives the bytes as they lie on disk, still enciphered. Tests compare two such readings to show
// that a later save left a file with the same contents.
std::string ReadBytes(const std::filesystem::path& file) { return engine::readTextFile(file); }

// The notices waiting for the player, taken off the queue.
std::vector<Notice> TakeNotices() {
    // Taking empties the queue, so a second call returns just what was posted since the first. The
    // tests that expect the player to be told once depend on this.
    std::vector<Notice> notices;
    while (auto notice = Notices::Take()) notices.push_back(*notice);
    return notices;
}

class GameDataTest : public savetest::SaveFixture {
protected:
    // The order matters: the scene files must exist before enter() can load one, and Tutorial.json
    // must be in place before newRun(), because what the folder holds at the start of a run
    // decides about the lesson. A test that wants another start changes the folder and calls
    // newRun() again.
    void SetUp() override {
        SaveFixture::SetUp();
        for (const char* scene : {"City", "World", "FightMapDesert"}) content.write(std::string("Scenes/") + scene + ".json", R"({"objects":[]})");
        enter("City");
        // A game whose lesson is over and that has nothing else saved yet.
        writeSave("Tutorial.json", R"({"IsActive":false})");
        newRun();
        // The subscriptions are kept in members so that the counters go on for the whole test. A
        // test that has already loaded or saved sets its counter back to 0 before the step it
        // measures.
        saved = GameEventManager::Subscribe(Event::DataSaved, [this] { ++dataSaved; });
        loaded = GameEventManager::Subscribe(Event::DataLoaded, [this] { ++dataLoaded; });
    }
    void TearDown() override {
        // Takes away the language list a test may have set, so that the next test does not start
        // in that test's system language.
        engine::SystemLocales::setSource({});
        SaveFixture::TearDown();
    }

    // The save component of a new run of the program (its first load is still to come).
    void newRun() {
        // The handle is empty on the call from SetUp(), so nothing is destroyed then. Later calls
        // remove the old component and run a frame before making the next one, so that two of them
        // do not answer the same load and save requests.
        if (GameData* old = gameData.get()) {
            engine::GameObject::destroy(&old->gameObject());
            eng->frame();
        }
        engine::GameObject& object = engine::GameObject::create("GameData");
        gameData = engine::Handle<GameData>(&object.addComponent<GameData>());
    }

    // A failed ASSERT in a helper leaves the helper and not the test, so after a scene that will
    // not load the test is marked failed but still runs on.
    void enter(const std::string& scene) { ASSERT_TRUE(eng->scenes().loadNow(scene)); }
    // Needs a live component, which SetUp() provides. The underscore keeps it apart from the
    // fixture's data folder, called data.
    GameData& data_() { return *gameData.get(); }
    // Goes through the event as a request from the game would, so no result comes back. Tests that
    // need to know whether a save succeeded call data_().Save() instead.
    void load() { GameEventManager::Dispatch(Event::RequestLoadData); }
    void save() { GameEventManager::Dispatch(Event::RequestSaveData); }

    // Save files present in the data folder (broken copies not counted).
    std::set<std::string> files() const {
        // A set makes the comparison independent of the order in which the folder is listed. A
        // name such as Heroes.json.broken-20261224-081500 ends in its stamp, so the suffix test
        // leaves it out.
        std::set<std::string> names;
        for (const std::string& name : data.entries())
            if (name.ends_with(".json")) names.insert(name);
        return names;
    }
    // Finds the copies by the prefix a broken file gets: its full name followed by ".broken-" and
    // a stamp. Several copies of one file can be present at once.
    std::vector<std::string> brokenCopies(const std::string& name) const {
        std::vector<std::string> copies;
        for (const std::string& entry : data.entries())
            if (entry.starts_with(name + ".broken-")) copies.push_back(entry);
        return copies;
    }

    // Every entry of the data folder and its bytes (folders and pipes as "<not a file>").
    std::map<std::string, std::string> bytes() const {
        std::map<std::string, std::string> all;
        // symlink_status looks at the entry itself and does not follow a link, so a link to
        // nothing is reported as a link. Pipes must not be read here: opening one for reading
        // waits for a writer and would hang the test.
        for (const std::string& name : data.entries())
            all[name] = std::filesystem::is_regular_file(std::filesystem::symlink_status(file(name))) ? ReadBytes(file(name)) : "<not a file>";
        return all;
    }

    // A played game: something in every record.
    void play() {
        // Each value differs from a new game's, so that playedStateBack() can tell a loaded file
        // from one that was left out. Gold starts at 800 and the language at English, for
        // instance.
        Player::Instance().Gold = 1234;
        Player::Instance().LanguageType = Language::Type::PL;
        // Talven is entry 2 of the saved hero list. Rows that damage entry 0 or 1 therefore leave
        // his values to show that the rest of the file was loaded.
        Hero* talven = Hero::Get(HeroType::Talven);
        talven->Bought = true;
        talven->Level = 4;
        talven->Equipment[8] = ItemType::HeavyAxe;
        // The active hero has to be a recruited one, because a load sets an unrecruited active
        // hero to none. This ties the check on Team.json to Bought, which is saved in Heroes.json.
        Team::Instance().ActiveHero = HeroType::Talven;
        // Two stacks, since playedStateBack() looks at slot 3 alone. A row that damages the stack
        // in slot 4, which is List[1] in the file, can then still expect the rest of the inventory
        // back.
        village.inventory.Put(3, ItemType::SmallHealthPotion, 2);
        village.inventory.Put(4, ItemType::PumpkinSeeds, 20);
        village.warehouse.Put(5, ItemType::HeavyAxe, 1);
        // The middle plot of three, so the saved list has an empty plot on either side and the
        // position must survive as well as the plant.
        village.farm.grounds[1] = {ItemType::PumpkinSeeds, 0.35f};
        village.alchemy.Put(0, ItemType::PumpkinSeeds, 1);
        // The station's recipe slot shares AlchemyPanel.json with its ingredients and is stored
        // there under ID -1, which is how the broken-file table addresses it.
        village.alchemyRecipe.Put(0, ItemType::PumpkinJuiceBook, 1);
        village.craftingRecipe.Put(0, ItemType::ForkBook, 1);
    }

    // A new process in a fresh village: records and stand-ins as at start.
    void restart() {
        // The records and tables live in shared instances that outlast a load, so they must be
        // reset by hand or an old value could pass for a loaded one. The save component stays the
        // same unless newRun() is called too.
        savetest::ResetRecords();
        ForgetHeroes();
        SkillData::Init();
        HeroData::Init();
        Skills::Init();
        Hero::Init();
        village.Reset();
    }

    // Whether each file's part of the played game is back (see play()).
    std::map<std::string, bool> playedStateBack() {
        // The result is keyed by file name so that a test can demand every part except that of the
        // file it broke. Tutorial.json has no entry, because play() changes nothing in it. The
        // plant's size is compared exactly: 0.35f must come back as the same float after being
        // written as text.
        const Hero* talven = Hero::Get(HeroType::Talven);
        return {
            {"Player.json", Player::Instance().Gold == 1234 && Player::Instance().LanguageType == Language::Type::PL},
            {"Heroes.json", talven->Bought && talven->Level == 4 && talven->Equipment[8] == ItemType::HeavyAxe},
            {"Inventory.json", village.inventory.Kind(3) == ItemType::SmallHealthPotion && village.inventory.CountAt(3) == 2},
            {"Team.json", Team::Instance().ActiveHero == HeroType::Talven},
            {"Farming.json", village.farm.grounds[1].Type == ItemType::PumpkinSeeds && village.farm.grounds[1].Size == 0.35f},
            {"Warehouse.json", village.warehouse.Kind(5) == ItemType::HeavyAxe},
            {"AlchemyPanel.json", village.alchemyRecipe.Kind(0) == ItemType::PumpkinJuiceBook && village.alchemy.Kind(0) == ItemType::PumpkinSeeds},
            {"CraftPanel.json", village.craftingRecipe.Kind(0) == ItemType::ForkBook},
        };
    }

    engine::Handle<GameData> gameData;
    GameEventManager::Subscription saved, loaded;
    // Counts of the announcements, not of the files written: a save during the lesson writes files
    // and leaves dataSaved as it was.
    int dataSaved = 0, dataLoaded = 0;
};

TEST_F(GameDataTest, ANewGameQuitDuringTheLessonWritesOnlyThePlayerAndTheLesson) {
    // SetUp() left a record saying that the lesson is over. Without it the folder is empty, and
    // the new run below counts as a new game.
    std::filesystem::remove(file("Tutorial.json"));
    engine::SystemLocales::setSource([] { return std::vector<std::string>{"de_DE.UTF-8"}; });
    newRun();
    load();
    EXPECT_EQ(dataLoaded, 1);
    EXPECT_TRUE(TutorialFlags::Instance().IsActive);
    engine::Application::notifyQuit();
    EXPECT_EQ(dataSaved, 0);  // the rest waits for the lesson's end
    // Although the quit comes from the village, the goods, heroes and farm stay unwritten while
    // the lesson runs.
    EXPECT_EQ(files(), (std::set<std::string>{"Player.json", "Tutorial.json"}));
    EXPECT_NE(decoded("Player.json").find(R"("Gold":800,"Diamonds":10,)"), std::string::npos);
    EXPECT_NE(decoded("Player.json").find(R"("LanguageType":2,)"), std::string::npos);  // the system's German
    EXPECT_EQ(decoded("Tutorial.json"), R"({"IsActive":true})");

    // Started again, it is still a game in the lesson.
    restart();
    // The folder now holds a player record, which by itself would mean no lesson. It is the saved
    // IsActive of true that keeps the lesson going.
    newRun();
    load();
    EXPECT_TRUE(TutorialFlags::Instance().IsActive);
    EXPECT_EQ(Player::Instance().LanguageType, Language::Type::DE);
}

TEST_F(GameDataTest, AQuitAfterTheLessonWritesTheNineFilesOfAFreshVillage) {
    load();
    EXPECT_EQ(dataLoaded, 1);
    EXPECT_FALSE(TutorialFlags::Instance().IsActive);
    engine::Application::notifyQuit();
    EXPECT_EQ(dataSaved, 1);
    EXPECT_EQ(files(), std::set<std::string>(kAllFiles.begin(), kAllFiles.end()));
    // The whole text is compared, so a field that is renamed, reordered or given another starting
    // value shows up here.
    EXPECT_EQ(decoded("Player.json"),
              R"({"Gold":800,"Diamonds":10,"FarmingProcess":0,"Farming":0,"AlchemyProcess":0,"Alchemy":0,)"
              R"("CraftingProcess":0,"Crafting":0,"Mission":0,"License":[0],"AudioEnabled":true,)"
              R"("GoogleServicesEnabled":true,"LanguageType":0,"GoblinKills":0,"OrcKills":0,"DeathKills":0,"DragonKills":0})");
    EXPECT_EQ(decoded("Tutorial.json"), R"({"IsActive":false})");
    // 6 stands for no active hero, as a fresh village has recruited nobody.
    EXPECT_EQ(decoded("Team.json"), R"({"ActiveHero":6})");
    // The plots are written even when empty, each with the kind 1007 for no item. The goods files
    // below differ in this: empty slots are left out and the list is empty.
    EXPECT_EQ(decoded("Farming.json"),
              R"({"SerializableFarmGround":[{"Type":1007,"Size":0.0},{"Type":1007,"Size":0.0},{"Type":1007,"Size":0.0}]})");
    for (const char* name : {"Inventory.json", "Warehouse.json", "AlchemyPanel.json", "CraftPanel.json"})
        EXPECT_EQ(decoded(name), R"({"List":[]})") << name;
    const std::string heroes = decoded("Heroes.json");
    // Each of the five heroes has an entry even though none is recruited, so a load does not
    // depend on who was bought.
    for (int type = 0; type < 5; ++type) EXPECT_NE(heroes.find("{\"HeroType\":" + std::to_string(type) + ","), std::string::npos);
}

TEST_F(GameDataTest, APlayedGameComesBackWholeAfterARestart) {
    load();
    play();
    // Going to the background is treated like a quit and saves at once, since the program may not
    // get another chance.
    engine::Application::notifyPause(true);
    engine::Application::notifyPause(false);  // coming back saves nothing more
    EXPECT_EQ(dataSaved, 1);
    // Clears what play() left in memory, so the checks below can be met from the files alone.
    restart();
    load();
    for (const auto& [file, back] : playedStateBack()) EXPECT_TRUE(back) << file;
}

// Who gets the lesson: what the data folder holds when the run starts, the scene of the
// run's first load, and whether the lesson runs after it.
struct LessonStart {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name and JSON (enciphered when it ends in .json)
    const char* scene;
    bool lesson;
};

TEST_F(GameDataTest, OnlyANewGameGetsTheLessonUnlessItsRecordSaysSo) {
    const std::string player = R"({"Gold":700})";
    // The rows add up to one rule. A lesson record that can be read and has its field decides.
    // Otherwise the lesson starts only if the folder shows no trace of a game and the first load
    // is in the village. A broken copy counts as such a trace, while logs and stray files do not.
    const std::vector<LessonStart> table = {
        {"an empty folder", {}, "City", true},
        {"the log, the analytics and a stray file", {{"emberdeep.log", "x"}, {"analytics.log", "x"}, {"notes.txt", "x"}}, "City", true},
        {"only the lesson's record, in the lesson", {{"Tutorial.json", R"({"IsActive":true})"}}, "City", true},
        {"only the lesson's record, lesson over", {{"Tutorial.json", R"({"IsActive":false})"}}, "City", false},
        {"a player record and no lesson record", {{"Player.json", player}}, "City", false},
        {"a player record and the lesson running", {{"Player.json", player}, {"Tutorial.json", R"({"IsActive":true})"}}, "City", true},
        {"a lesson record that cannot be read", {{"Player.json", player}, {"Tutorial.json", "{\"IsActive\":"}}, "City", false},
        {"a lesson record without its field", {{"Player.json", player}, {"Tutorial.json", "{}"}}, "City", false},
        {"only a broken copy kept aside", {{"Heroes.json.broken-20261224-081500", "x"}}, "City", false},
        {"an empty folder, a fight first", {}, "FightMapDesert", false},
        {"a fight's folder without a lesson record", {{"Player.json", player}, {"Team.json", R"({"ActiveHero":0})"}}, "FightMapDesert", false},
        {"a fight's folder in the lesson", {{"Player.json", player}, {"Tutorial.json", R"({"IsActive":true})"}}, "FightMapDesert", true},
    };
    for (const LessonStart& row : table) {
        SCOPED_TRACE(row.what);
        for (const std::string& entry : data.entries()) std::filesystem::remove(file(entry));
        for (const auto& [name, text] : row.files) {
            // The record cut off after "IsActive": is enciphered like the others, so it deciphers
            // well and fails as JSON. The remaining files are written as plain text.
            if (name.ends_with(".json")) writeSave(name, text);
            else engine::writeTextFile(file(name), text, engine::kPrivateFileMode);
        }
        restart();
        // The flag starts as the opposite of the expected answer, so a load that leaves it alone
        // fails the row. It has to come after restart(), which resets the records.
        TutorialFlags::Instance().IsActive = !row.lesson;  // whatever the last run left
        newRun();
        enter(row.scene);
        load();
        EXPECT_EQ(TutorialFlags::Instance().IsActive, row.lesson);
    }
}

TEST_F(GameDataTest, ANewGameStartsInTheSystemsLanguageAndAnOldOneKeepsItsOwn) {
    // The list is in order of preference. French is not among the game's languages, so the choice
    // moves on to the second entry, Polish.
    engine::SystemLocales::setSource([] { return std::vector<std::string>{"fr_FR.UTF-8", "pl_PL.UTF-8"}; });
    std::filesystem::remove(file("Tutorial.json"));
    newRun();
    load();
    EXPECT_EQ(Player::Instance().LanguageType, Language::Type::PL);

    // A saved game (English) stays English on a German system; so does a veteran's without a
    // player record.
    engine::SystemLocales::setSource([] { return std::vector<std::string>{"de_DE.UTF-8"}; });
    // Empties the folder completely, so that the player record written next is the one thing
    // marking this as an old game.
    for (const std::string& entry : data.entries()) std::filesystem::remove(file(entry));
    writeSave("Player.json", R"({"LanguageType":0})");
    restart();
    newRun();
    load();
    EXPECT_EQ(Player::Instance().LanguageType, Language::Type::EN);
    std::filesystem::remove(file("Player.json"));
    // An empty hero list is enough to count as an old game. With no player record the language
    // stays at its default, English, and the system's German is not asked for.
    writeSave("Heroes.json", R"({"HeroesList":[]})");
    restart();
    newRun();
    load();
    EXPECT_EQ(Player::Instance().LanguageType, Language::Type::EN);
}

TEST_F(GameDataTest, TheLessonGoesOnAcrossTheScenesOfOneRun) {
    std::filesystem::remove(file("Tutorial.json"));
    newRun();
    load();
    ASSERT_TRUE(TutorialFlags::Instance().IsActive);
    // Leaving for the world map saves the player record; the fight after it reads no lesson
    // record of its own making yet the lesson is still on.
    enter("World");
    // The world map writes the player record without a load of its own, because the village's load
    // has already run.
    save();
    // With the record gone, the lesson can go on only because the same run remembers it. A run
    // that began with this fight would have no lesson.
    std::filesystem::remove(file("Tutorial.json"));
    enter("FightMapDesert");
    load();
    EXPECT_TRUE(TutorialFlags::Instance().IsActive);
}

// One save in one scene: the exact set of files it must write into an empty folder, and whether it
// announces DataSaved. While the lesson runs, the village and the fight are both cut down to the
// player and lesson records, and nothing is announced.
struct SceneRule {
    const char* scene;
    bool tutorialRunning;
    std::set<std::string> written;
    bool dataSaved;
};

TEST_F(GameDataTest, EachSceneWritesItsOwnFiles) {
    const std::vector<SceneRule> rules = {
        {"World", false, {"Player.json"}, false},
        {"City", true, {"Player.json", "Tutorial.json"}, false},
        {"FightMapDesert", false, {"Player.json", "Tutorial.json", "Heroes.json", "Inventory.json", "Team.json"}, true},
        {"FightMapDesert", true, {"Player.json", "Tutorial.json"}, false},
    };
    for (const SceneRule& rule : rules) {
        SCOPED_TRACE(std::string(rule.scene) + (rule.tutorialRunning ? " during the tutorial" : ""));
        for (const std::string& name : files()) std::filesystem::remove(file(name));
        // Every row first loads in the village, because a save is refused until a load has run.
        // The world map then works on those records, while a fight needs a load of its own.
        enter("City");
        load();
        enter(rule.scene);
        if (std::string(rule.scene) != "World") load();
        // Set after the load, which decides the flag itself and would overwrite a value given
        // earlier.
        TutorialFlags::Instance().IsActive = rule.tutorialRunning;
        dataSaved = 0;
        save();
        EXPECT_EQ(files(), rule.written);
        EXPECT_EQ(dataSaved, rule.dataSaved ? 1 : 0);
        // Ends the lesson again so that the next row does not inherit it.
        TutorialFlags::Instance().IsActive = false;
    }
}

TEST_F(GameDataTest, AFightReadsNoVillageRecordsAndTheWorldMapOnlyThePlayer) {
    load();
    play();
    save();
    restart();
    // The village load above has already been counted, so counting starts afresh for the fight.
    dataLoaded = 0;
    enter("FightMapDesert");
    load();
    std::map<std::string, bool> back = playedStateBack();
    EXPECT_TRUE(back["Player.json"] && back["Heroes.json"] && back["Inventory.json"]);
    // A fight writes Team.json but does not read it back, so after a restart the active hero is
    // not restored here. The four village files are neither read nor written by a fight.
    EXPECT_FALSE(back["Team.json"] || back["Farming.json"] || back["Warehouse.json"] || back["AlchemyPanel.json"] ||
                 back["CraftPanel.json"]);
    EXPECT_EQ(dataLoaded, 1);

    restart();
    enter("World");
    load();
    back = playedStateBack();
    EXPECT_TRUE(back["Player.json"]);
    EXPECT_FALSE(back["Heroes.json"]);
    EXPECT_EQ(dataLoaded, 1);  // the world map announces no load of its own
}

TEST_F(GameDataTest, NothingIsSavedInASceneBeforeItsLoadHasRun) {
    load();
    play();
    save();
    // Taken before the restart, while the files hold the played game. A save from empty records
    // would change at least one of them.
    const std::map<std::string, std::string> before = [&] {
        std::map<std::string, std::string> bytes;
        for (const std::string& name : files()) bytes[name] = ReadBytes(file(name));
        return bytes;
    }();
    // Checks the files that existed before. It stops at the first difference.
    auto unchanged = [&] {
        for (const auto& [name, bytes] : before)
            if (ReadBytes(file(name)) != bytes) return false;
        return true;
    };
    restart();
    gametest::LogCapture log;

    // Paused while the village loads: its slots are still empty.
    enter("City");
    // A save at this moment would write the empty village over the played one. The component
    // refuses it and logs one line.
    engine::Application::notifyPause(true);
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(log.count("Save skipped"), 1);

    load();
    enter("FightMapDesert");
    save();  // the fight's inventory has not been filled yet
    EXPECT_TRUE(unchanged());
    load();
    enter("World");
    // The save does run here, and the files still match because the loaded values were not
    // changed. This shows that the world map is not held back for lack of a load of its own.
    EXPECT_TRUE(data_().Save());  // the world map works on what was loaded
    EXPECT_TRUE(unchanged());
}

TEST_F(GameDataTest, AVillageWithoutAFarmNeitherReadsNorWritesTheFarmRecord) {
    load();
    play();
    save();
    restart();
    FarmOwner::Register(nullptr);
    // Removed so that any write of the farm record would make the file appear again.
    std::filesystem::remove(file("Farming.json"));
    load();
    EXPECT_TRUE(playedStateBack()["Warehouse.json"]);  // the goods need no panel
    save();
    EXPECT_FALSE(engine::fileExists(file("Farming.json")));
    // Two saves were announced: the one after play() and the one without a farm. A missing farm
    // does not make the save a failure.
    EXPECT_EQ(dataSaved, 2);
}

TEST_F(GameDataTest, TheGoodsOfAFightAreThoseOfItsOwnLoad) {
    load();
    play();
    save();
    enter("FightMapDesert");  // the village's goods stay behind
    // Entering the scene is enough to clear the goods; the fight's load has not run yet. Without
    // this the village's warehouse could be carried into a fight.
    EXPECT_TRUE(village.inventory.Kind(3) == ItemType::None && village.warehouse.Kind(5) == ItemType::None);
    load();
    EXPECT_TRUE(playedStateBack()["Inventory.json"]);
    EXPECT_FALSE(playedStateBack()["Warehouse.json"]);
    village.warehouse.Put(0, ItemType::PumpkinSeeds, 1);  // never shown in a fight, never saved from it
    // Read after the change in memory but before the save, so equal bytes afterwards mean that the
    // seeds stayed out of the file.
    const std::string warehouse = ReadBytes(file("Warehouse.json"));
    save();
    EXPECT_EQ(ReadBytes(file("Warehouse.json")), warehouse);
}

// A disk that fills up while the fourth file of the village's nine is written: no file of the
// save is replaced, nothing is announced, the player is told once, and the next save that can
// be written puts them all in place.
TEST_F(GameDataTest, AFailureInTheMiddleOfASaveKeepsTheWholeOldSave) {
    load();
    play();
    save();
    const std::map<std::string, std::string> before = bytes();
    Player::Instance().Gold = 5;
    // Full stacks in all 30 slots make the inventory's text longer than that of any other file, so
    // a single size limit can stop this one alone.
    for (std::size_t i = 0; i < village.inventory.Size(); ++i) village.inventory.Put(i, ItemType::PumpkinSeeds, 20);
    // The inventory's file is now the largest: let every file but it fit.
    InventorySave::Instance().PrepareInventoryToSave();
    // The panel's contents must first be copied into the record; only then does its text have the
    // size of the file that is about to be written.
    const std::size_t inventorySize = SaveFileText(InventorySave::Instance()).size();
    const std::size_t heroesSize = before.at("Heroes.json").size();
    // Leaves a gap wide enough for the limit below to fall clearly between the two sizes.
    ASSERT_LT(heroesSize + 100, inventorySize);
    dataSaved = 0;
    Notices::Reset();
    {
        gametest::LogCapture log;
        // The limit is halfway between the two sizes. With 3000 bytes of heroes and 5000 of
        // inventory it would be 4000, so the heroes fit and the inventory does not. It ends with
        // the block, which frees the later save.
        testing_support::FileSizeLimit fullDisk((heroesSize + inventorySize) / 2);
        EXPECT_FALSE(data_().Save());
        // The second failure is logged like the first, but the player is not told again: two log
        // lines and one notice are expected.
        EXPECT_FALSE(data_().Save());
        EXPECT_EQ(log.count("Inventory.json"), 2);
    }
    // Gold was changed to 5 before the failed saves, so an equal Player.json shows that files
    // which did fit were not put in place either.
    EXPECT_EQ(bytes(), before);  // no temporary file or mark left either
    EXPECT_EQ(dataSaved, 0);
    EXPECT_TRUE(GameData::LastSaveFailed());
    const std::vector<Notice> notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].Text, TranslateState::SaveFailed);
    EXPECT_EQ(notices[0].First, data.path().string());

    EXPECT_TRUE(data_().Save());
    EXPECT_FALSE(GameData::LastSaveFailed());
    EXPECT_EQ(dataSaved, 1);
    EXPECT_NE(decoded("Player.json").find("\"Gold\":5,"), std::string::npos);
    // 29 is the last of the panel's 30 slots, so the full inventory was written to its end.
    EXPECT_NE(decoded("Inventory.json").find("\"ID\":29,"), std::string::npos);
}

// A save finds a folder where one of its files goes: the folder is moved aside with all it
// holds, as a load would, and the save goes on.
TEST_F(GameDataTest, AFolderWhereASaveFileGoesIsMovedAsideAndTheSaveGoesOn) {
    load();
    save();
    // The file has to go first, since a folder cannot be created where a file of that name stands.
    std::filesystem::remove(file("Team.json"));
    std::filesystem::create_directories(file("Team.json/photos"));
    // A value that the first save did not have, so the new Team.json can only come from the save
    // under test.
    Team::Instance().ActiveHero = HeroType::Durak;
    Notices::Reset();
    EXPECT_TRUE(data_().Save());
    EXPECT_EQ(decoded("Team.json"), "{\"ActiveHero\":" + std::to_string(static_cast<int>(HeroType::Durak)) + "}");
    const std::vector<std::string> aside = brokenCopies("Team.json");
    ASSERT_EQ(aside.size(), 1u);
    // The inner folder is still there, so the whole folder was renamed and not emptied or
    // replaced.
    EXPECT_TRUE(std::filesystem::is_directory(file(aside[0]) / "photos"));
    const std::vector<Notice> notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // The notice carries the plain file name first and the full path of the copy second.
    EXPECT_EQ(notices[0], (Notice{TranslateState::SaveFileKeptAside, "Team.json", file(aside[0]).string()}));
}

TEST_F(GameDataTest, TheVillageSavesByItselfAMinuteAfterAChange) {
    load();
    // Counts 60 frames to a second, so a minute of play is 3600 frames.
    auto seconds = [&](int s) { eng->frames(s * 60); };
    seconds(70);  // nothing changed: nothing written
    // The one file present is the lesson record written by SetUp().
    EXPECT_EQ(files(), std::set<std::string>{"Tutorial.json"});

    village.inventory.Put(2, ItemType::PumpkinSeeds, 3);
    seconds(40);
    EXPECT_EQ(dataSaved, 0);
    // The minute runs from the first unsaved change: 40 s and 19 s make 59, and two more seconds
    // pass the mark. If each change restarted the clock, constant play could put the save off
    // without end. When it comes, the save holds the later change too.
    Player::Instance().Gold = 700;  // a later change does not put the save off
    seconds(19);  // 59 s after the first change
    EXPECT_EQ(dataSaved, 0);
    seconds(2);
    EXPECT_EQ(dataSaved, 1);
    EXPECT_NE(decoded("Player.json").find("\"Gold\":700,"), std::string::npos);
    EXPECT_EQ(decoded("Inventory.json"), R"({"List":[{"ID":2,"ItemType":16,"Count":3}]})");
    seconds(70);
    EXPECT_EQ(dataSaved, 1);

    // A change undone before the minute is up needs no save.
    Player::Instance().Gold = 1;
    seconds(20);
    // 700 is the value in the last save, so the records match the file again when the minute is up
    // and there is nothing to write.
    Player::Instance().Gold = 700;
    seconds(70);
    EXPECT_EQ(dataSaved, 1);

    // Outside the village it waits for the scene's own saves.
    enter("FightMapDesert");
    load();
    Player::Instance().Gold = 2;
    // The fight has been loaded and could be saved, yet more than a minute with a change pending
    // writes nothing: the timed save belongs to the village.
    seconds(70);
    EXPECT_EQ(dataSaved, 1);
}

// How a file is broken, and what the load must say about it.
struct BrokenFile {
    const char* what;
    const char* file;
    std::function<std::string(const std::string& good)> breakIt;  // from the good file's bytes
    const char* logged;      // part of the error or warning line
    bool restPartlyLoads;    // a repaired file still gives the rest of its record
};

// Uses the game's own cipher settings, so the text deciphers well and the fault lies in its
// contents. Such a row tests the reading of the record and not the cipher.
std::string Enciphered(const std::string& json) { return engine::AES::Encrypt(std::string_view(json)); }

// Changes the first match only, so a row must name text whose first occurrence is the intended
// one. "SkillLevels":[0,0,0] alone hits the first hero; with "HeroType":1 in front it hits the
// second. Text that is not found fails the test, because an unchanged file would otherwise be
// taken for a broken one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The good file's JSON with one field changed, enciphered again.
std::function<std::string(const std::string&)> Edit(std::string from, std::string to) {
    // The texts are captured by value, because the returned function runs long after this call has
    // ended.
    return [from, to](const std::string& good) { return Enciphered(Replace(engine::AES::Decrypt(good), from, to)); };
}

TEST_F(GameDataTest, EachBrokenFileIsKeptAsideWhileTheRestLoadsAndNothingIsLostOnTheNextSave) {
    engine::CipherSettings otherKey = engine::defaultCipherSettings();
    otherKey.password = "another";
    // The last column says whether the played value must survive. False stands either for a file
    // dropped whole or for damage to the very value that playedStateBack() checks, and then
    // nothing is asserted about that file. A repair goes to the nearest value allowed: a stack of
    // 21 becomes 20, an empty one becomes 1, and a skill level of 2 for a skill with one rank,
    // where -1 to 0 is allowed, becomes 0.
    const std::vector<BrokenFile> table = {
        {"cut short", "Inventory.json", [](const std::string& g) { return g.substr(0, g.size() / 2); }, "Inventory.json cannot be loaded", false},
        {"an altered byte", "Heroes.json",
         [](const std::string& g) { std::string b = g; b[b.size() / 2] = b[b.size() / 2] == 'A' ? 'B' : 'A'; return b; },
         "Heroes.json cannot be loaded", false},
        {"another key", "Team.json", [otherKey](const std::string& g) { return engine::AES::Encrypt(std::string_view(engine::AES::Decrypt(g)), otherKey); },
         "Team.json cannot be loaded", false},
        {"not JSON", "Warehouse.json", [](const std::string&) { return Enciphered("Gold: 800"); }, "Warehouse.json cannot be loaded", false},
        {"not Base64", "Farming.json", [](const std::string&) { return std::string("not a save file!"); }, "Farming.json cannot be loaded", false},
        {"an empty record", "Player.json", [](const std::string&) { return Enciphered("{}"); }, "Player.json cannot be loaded", false},
        {"another record's text", "Player.json", [](const std::string&) { return Enciphered(R"({"ActiveHero":2})"); },
         "Player.json cannot be loaded; the game goes on without it: none of the record's fields", false},
        {"nine equipment entries", "Heroes.json", Edit("1007,1007,1007,1007,1007,1007,1007,1007,451,1007", "1007,1007,1007,1007,1007,1007,1007,1007,451"),
         "Heroes.json: HeroesList[2].Equipment has 9 entries", false},
        {"a skill level of 5", "Heroes.json", Edit("\"SkillLevels\":[0,0,0]", "\"SkillLevels\":[5,0,0]"), "SkillLevels[0] 5 is outside -1..2", true},
        {"a rank the rogue's throw lacks", "Heroes.json", Edit("\"HeroType\":1,\"SkillLevels\":[0,0,0]", "\"HeroType\":1,\"SkillLevels\":[0,2,0]"),
         "HeroesList[1].SkillLevels[1] 2 is outside -1..0 (RogueThrow has 1 rank); set to 0", true},
        {"four skill levels", "Heroes.json", Edit("\"SkillLevels\":[0,0,0]", "\"SkillLevels\":[0,0,0,1]"), "levels for 3 skills", true},
        {"an unknown hero", "Heroes.json", Edit("\"HeroType\":0,", "\"HeroType\":7,"), "HeroesList[0].HeroType 7 is no hero", true},
        {"an unknown item kind", "Inventory.json", Edit("\"ItemType\":16", "\"ItemType\":9999"), "List[1].ItemType 9999 is not a known item", true},
        {"a slot outside the panel", "Inventory.json", Edit("\"ID\":4", "\"ID\":30"), "List[1].ID 30 is not a slot of the panel (30 slots)", true},
        {"an active hero out of range", "Team.json", Edit("\"ActiveHero\":2", "\"ActiveHero\":9"), "Team.json: ActiveHero 9 is no hero", false},
        {"negative gold", "Player.json", Edit("\"Gold\":1234", "\"Gold\":-50"), "Player.json: Gold -50 is below 0", false},
        {"a language out of range", "Player.json", Edit("\"LanguageType\":1", "\"LanguageType\":5"), "Player.json: LanguageType 5 is no language", false},
        {"more plots than the farm has", "Farming.json",
         Edit("{\"Type\":1007,\"Size\":0.0}]", "{\"Type\":1007,\"Size\":0.0},{\"Type\":16,\"Size\":0.1},{\"Type\":16,\"Size\":0.2}]"),
         "has 5 entries for 3 plots", true},
        {"a station recipe with no combination", "AlchemyPanel.json", Edit("\"ID\":-1,\"ItemType\":500", "\"ID\":-1,\"ItemType\":451"),
         "is no recipe of this station", false},
        {"an active hero never recruited", "Team.json", Edit("\"ActiveHero\":2", "\"ActiveHero\":0"),
         "Team.json: ActiveHero Falgrim has not been recruited; set to 6 (None)", false},
        {"an amulet worn on the head", "Heroes.json",
         Edit("1007,1007,1007,1007,1007,1007,1007,1007,451,1007", "300,1007,1007,1007,1007,1007,1007,1007,451,1007"),
         "HeroesList[2].Equipment[0] LightNeck is worn in the Neck slot, not in the Head slot; slot left empty", true},
        {"an axe worn at the neck", "Heroes.json",
         Edit("1007,1007,1007,1007,1007,1007,1007,1007,451,1007", "1007,1007,1007,1007,451,1007,1007,1007,451,1007"),
         "HeroesList[2].Equipment[4] HeavyAxe is worn in the Weapon slot, not in the Neck slot", true},
        {"experience far beyond the level", "Heroes.json", Edit("\"Experience\":0.0", "\"Experience\":1e30"),
         "HeroesList[0].Experience 1e+30 is more than level 1 needs; set to 30.0", true},
        {"a level of two thousand million", "Heroes.json", Edit("\"Level\":4", "\"Level\":2000000000"),
         "HeroesList[2].Level 2000000000 is above 1000", false},
        {"gold at the top of the number range", "Player.json", Edit("\"Gold\":1234", "\"Gold\":2147483647"),
         "Player.json: Gold 2147483647 is above 1000000000", false},
        {"a potion planted on the farm", "Farming.json", Edit("{\"Type\":16,", "{\"Type\":76,"),
         "SerializableFarmGround[1].Type SmallHealthPotion is not a known seed; plot left empty", false},
        {"a plant of size 1e30", "Farming.json", Edit("\"Size\":0.35", "\"Size\":1e30"),
         "SerializableFarmGround[1].Size 1e+30 is above 1.0; set to 1.0", false},
        {"a plant of size NaN", "Farming.json", Edit("\"Size\":0.35", "\"Size\":NaN"), "Farming.json cannot be loaded", false},
        {"a count of 1e30", "Inventory.json", Edit("\"Count\":2", "\"Count\":1e30"),
         "Inventory.json: List[0].Count the number 1e30 is above what the field holds; set to 2147483647", false},
        {"a stack of 21", "Inventory.json", Edit("\"ItemType\":16,\"Count\":20", "\"ItemType\":16,\"Count\":21"),
         "List[1].Count 21 is outside 1..20; set to 20", true},
        {"an empty stack", "Inventory.json", Edit("\"Count\":2", "\"Count\":0"), "List[0].Count 0 is outside 1..20; set to 1", false},
        {"two axes in one slot", "Warehouse.json", Edit("\"ItemType\":451,\"Count\":1", "\"ItemType\":451,\"Count\":2"),
         "List[0].Count 2 is outside 1..1; set to 1", true},
    };
    load();
    play();
    save();
    std::map<std::string, std::string> good;
    // Taken once, so each row starts from the same good files and cannot inherit damage or repairs
    // from the row before.
    for (const std::string& name : kAllFiles) good[name] = ReadBytes(file(name));

    for (const BrokenFile& row : table) {
        SCOPED_TRACE(std::string(row.what) + " in " + row.file);
        // Clears the copies kept by the last row as well; otherwise the count of one copy below
        // would be wrong.
        for (const std::string& entry : data.entries()) std::filesystem::remove(file(entry));
        for (const auto& [name, bytes] : good) engine::writeTextFile(file(name), bytes, engine::kPrivateFileMode);
        const std::string broken = row.breakIt(good[row.file]);
        engine::writeTextFile(file(row.file), broken, engine::kPrivateFileMode);

        restart();
        dataLoaded = 0;
        gametest::LogCapture log;
        load();
        EXPECT_EQ(dataLoaded, 1);
        // Exactly one line may contain the text, so a problem reported twice fails as well.
        EXPECT_EQ(log.count(row.logged), 1);
        std::map<std::string, bool> back = playedStateBack();
        for (const auto& [name, isBack] : back)
            if (name != row.file) {
                EXPECT_TRUE(isBack) << name << " should have loaded";
            }
        if (row.restPartlyLoads) {
            EXPECT_TRUE(back[row.file]) << "the rest of " << row.file;
        }

        const std::vector<std::string> copies = brokenCopies(row.file);
        ASSERT_EQ(copies.size(), 1u);
        // The copy must hold the broken bytes as they were, not a repaired version, so that
        // whatever is still in them can be recovered.
        EXPECT_EQ(ReadBytes(file(copies[0])), broken);

        save();
        for (const auto& [name, bytes] : good)
            if (name != row.file) {
                // Unbroken files come out byte for byte the same, so the load altered none of
                // their values on account of the broken file.
                EXPECT_EQ(ReadBytes(file(name)), bytes) << name << " changed on the next save";
            }
        // The save has put a new file in the old place by now, and the copy must not be touched by
        // that.
        EXPECT_EQ(ReadBytes(file(copies[0])), broken);
    }
}

// One value that does not fit its field no longer drops the whole file: that field takes its
// nearest bound or keeps the value it had (a new game's), the rest of the file loads, and the
// file is kept aside as repaired.
TEST_F(GameDataTest, AFieldOfTheWrongTypeOrOutOfRangeMendsThatFieldAlone) {
    struct Row {
        const char* what;
        const char* file;
        std::function<std::string(const std::string&)> breakIt;
        // The exact warnings in order, whole lines rather than parts. A value can be mended twice,
        // first to fit its type and then to fit its range.
        std::vector<std::string> logged;
        std::function<bool()> rest;  // the file's other values came back, the bad one is mended
    };
    // Returns a copy of the record at the moment of the call. The checks run after the load, so
    // they see the loaded values and not those from when the table was built.
    const auto player = [] { return Player::Instance(); };
    const auto goldKeptAndRestBack = [player] {
        // 800 and 10 are a new game's values. Polish comes from the file, which shows that the
        // fields after the bad one were still read.
        return player().Gold == 800 && player().LanguageType == Language::Type::PL && player().Diamonds == 10;
    };
    // Traces of the two steps: gold of 2147483648 is one more than the field holds, so it becomes
    // 2147483647 and then the highest allowed count, 1000000000. A stack count given as the text
    // "2" keeps the field's starting 0, which lies outside 1 to 20 and becomes 1. A value of the
    // wrong type is not converted, even when its text looks like a number.
    const std::vector<Row> table = {
        {"gold as a text", "Player.json", Edit("\"Gold\":1234", "\"Gold\":\"779\""),
         {"Player.json: Gold the text \"779\" is not a whole number; kept 800"}, goldKeptAndRestBack},
        {"gold as a fraction", "Player.json", Edit("\"Gold\":1234", "\"Gold\":779.5"),
         {"Player.json: Gold the number 779.5 is not a whole number; kept 800"}, goldKeptAndRestBack},
        {"gold as null", "Player.json", Edit("\"Gold\":1234", "\"Gold\":null"), {"Player.json: Gold null is not a whole number; kept 800"},
         goldKeptAndRestBack},
        {"gold past the integers", "Player.json", Edit("\"Gold\":1234", "\"Gold\":2147483648"),
         {"Player.json: Gold the integer 2147483648 is above what the field holds; set to 2147483647",
          "Player.json: Gold 2147483647 is above 1000000000; set to 1000000000"},
         [player] { return player().Gold == MostCount && player().LanguageType == Language::Type::PL; }},
        {"the sound switch as a number", "Player.json", Edit("\"AudioEnabled\":true", "\"AudioEnabled\":1"),
         {"Player.json: AudioEnabled the integer 1 is not true or false; kept true"},
         [player] { return player().AudioEnabled && player().Gold == 1234 && player().LanguageType == Language::Type::PL; }},
        {"negative kills", "Player.json", Edit("\"OrcKills\":0", "\"OrcKills\":-7"), {"Player.json: OrcKills -7 is below 0; set to 0"},
         [player] { return player().OrcKills == 0 && player().Gold == 1234; }},
        {"experience past the floats", "Heroes.json", Edit("\"Experience\":0.0", "\"Experience\":1e39"),
         {"Heroes.json: HeroesList[0].Experience the number 1e39 is beyond what the field holds; set to 3.4028235e+38",
          "Heroes.json: HeroesList[0].Experience 3.4028235e+38 is more than level 1 needs; set to 30.0"},
         [] {
             const Hero* talven = Hero::Get(HeroType::Talven);
             // 1e39 is first cut to the largest float and then to the 30 points that level 1
             // needs, which is what the first hero ends with. Talven's values show that the other
             // entries were unharmed.
             return Hero::Get(HeroType::Falgrim)->Experience == 30.0f && talven->Bought && talven->Level == 4;
         }},
        {"a recruit as a word", "Heroes.json", Edit("\"Bought\":false", "\"Bought\":\"yes\""),
         {"Heroes.json: HeroesList[0].Bought the text \"yes\" is not true or false; kept false"},
         [] {
             const Hero* talven = Hero::Get(HeroType::Talven);
             // The first "Bought":false in the file belongs to entry 0, Falgrim. The word is not
             // read as true, so he stays unrecruited.
             return !Hero::Get(HeroType::Falgrim)->Bought && talven->Bought && talven->Level == 4;
         }},
        {"a count as a text", "Inventory.json", Edit("\"Count\":2", "\"Count\":\"2\""),
         {"Inventory.json: List[0].Count the text \"2\" is not a whole number; kept 0", "Inventory.json: List[0].Count 0 is outside 1..20; set to 1"},
         [this] { return village.inventory.CountAt(3) == 1 && village.inventory.CountAt(4) == 20; }},
    };
    load();
    play();
    save();
    std::map<std::string, std::string> good = bytes();
    for (const Row& row : table) {
        SCOPED_TRACE(std::string(row.what) + " in " + row.file);
        for (const std::string& entry : data.entries()) std::filesystem::remove(file(entry));
        for (const auto& [name, text] : good) engine::writeTextFile(file(name), text, engine::kPrivateFileMode);
        const std::string broken = row.breakIt(good[row.file]);
        engine::writeTextFile(file(row.file), broken, engine::kPrivateFileMode);
        restart();
        Notices::Reset();  // each row is a run of its own
        gametest::LogCapture log;
        load();
        std::vector<std::string> warnings;
        // Keeps the warnings that begin with the broken file's name, so a line about another file
        // does not enter the comparison.
        for (const auto& [level, line] : log.lines)
            if (level == engine::LogLevel::Warning && line.starts_with(row.file)) warnings.push_back(line);
        EXPECT_EQ(warnings, row.logged);
        EXPECT_TRUE(row.rest());
        // With Heroes.json damaged, Team.json is not required to come back, because the active
        // hero is accepted only if he is recruited.
        for (const auto& [name, isBack] : playedStateBack())
            if (name != row.file && !(row.file == std::string("Heroes.json") && name == "Team.json")) {
                EXPECT_TRUE(isBack) << name << " should have loaded";
            }
        const std::vector<std::string> copies = brokenCopies(row.file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(file(copies[0])), broken);
        const std::vector<Notice> notices = TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        // A mended file is told as repaired, unlike one that was left out altogether, but in both
        // cases the notice names the copy with the original bytes.
        EXPECT_EQ(notices[0], (Notice{TranslateState::SaveFileRepaired, row.file, file(copies[0]).string()}));
    }
}

// What stands where a save file should be and is no save file, or cannot be read: moved aside
// (never opened), or held: then no save writes over it or any other file until a load finds
// it readable. The other files load in every case and the player is told.
TEST_F(GameDataTest, AFileThatCannotBeUsedIsKeptAsideOrHeldAndNeverOverwrittenUnread) {
    struct Row {
        const char* what;
        const char* file;
        std::function<void(const std::filesystem::path&)> make;  // what to leave at the file's place
        bool held;  // never written over: nothing is saved until it can be read
        const char* logged;
        std::filesystem::file_type asideAs = std::filesystem::file_type::none;  // what is moved aside
    };
    using Type = std::filesystem::file_type;
    // The first three rows put something other than a file in the place and expect it to be moved
    // aside. The last two take away permissions and expect the file to be held, so they give no
    // kind for a moved entry.
    const std::vector<Row> table = {
        {"a folder", "Inventory.json", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); }, false,
         "Inventory.json is a folder, not a save file", Type::directory},
        {"a named pipe", "Heroes.json", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false,
         "Heroes.json is a named pipe (FIFO), not a save file", Type::fifo},
        {"a link to nothing", "Warehouse.json", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/nowhere/Warehouse.json", p); },
         false, "Warehouse.json is a symbolic link to nothing (/nowhere/Warehouse.json)", Type::symlink},
        {"a file nobody may read", "Player.json", [](const std::filesystem::path& p) { ASSERT_EQ(::chmod(p.c_str(), 0), 0); }, true,
         "Player.json cannot be read (Permission denied)"},
        {"a broken file in a folder where no copy can be made", "Team.json",
         [](const std::filesystem::path& p) {
             // The text must be written before the folder is closed. Mode 0500 still allows
             // listing the folder and reading the file, but not creating a copy in it.
             engine::writeTextFile(p, "not a save", engine::kPrivateFileMode);
             ASSERT_EQ(::chmod(p.parent_path().c_str(), 0500), 0);
         },
         true, "Cannot keep the broken save file"},
    };
    load();
    play();
    save();
    const std::map<std::string, std::string> good = bytes();
    for (const Row& row : table) {
        SCOPED_TRACE(row.what);
        ::chmod(data.path().c_str(), 0700);
        // The folder is opened up again first, since an earlier row can leave it without write
        // permission. remove_all is needed because a row may have left a folder with something in
        // it.
        for (const std::string& entry : data.entries()) std::filesystem::remove_all(file(entry));
        for (const auto& [name, text] : good) engine::writeTextFile(file(name), text, engine::kPrivateFileMode);
        // The row about permissions needs the good file itself. The others need the place free, as
        // a pipe or a link cannot be created over an existing file.
        if (std::string(row.what) != "a file nobody may read") std::filesystem::remove(file(row.file));
        row.make(file(row.file));
        // The state with the damage already done, to be compared after the refused save.
        const std::map<std::string, std::string> before = bytes();

        // The root user may read a file whatever its mode, so the permission rows need this guard
        // to mean anything. It is optional so that a row can end it early, before the test reads
        // the files itself.
        std::optional<testing_support::PermissionsHold> asAnyUser(std::in_place);
        restart();
        Notices::Reset();
        gametest::LogCapture log;
        load();
        EXPECT_EQ(log.count(row.logged), 1);
        for (const auto& [name, isBack] : playedStateBack())
            if (name != row.file && !(row.file == std::string("Heroes.json") && name == "Team.json")) {
                EXPECT_TRUE(isBack) << name << " should have loaded";
            }
        std::vector<Notice> notices = TakeNotices();
        // Looks for the file's name inside the first field, because that field holds the bare name
        // for a file moved aside and the full path for one that is held.
        std::erase_if(notices, [&](const Notice& n) { return n.First.find(row.file) == std::string::npos; });  // the team's, after the heroes
        ASSERT_EQ(notices.size(), 1u);
        if (row.held) {
            // The second field is empty, as there is no copy to point to.
            EXPECT_EQ(notices[0], (Notice{TranslateState::SaveFileUnreadable, file(row.file).string(), {}}));
            // One held file stops the whole save and not just its own part, so the files on disk
            // stay a matching set.
            EXPECT_FALSE(data_().Save());
            EXPECT_TRUE(GameData::LastSaveFailed());
            EXPECT_EQ(log.count("Nothing is saved while a save file could not be read or kept aside: " + std::string(row.file)), 1);
            // Ends the guard so that bytes() can read the folder, including the file that was
            // closed to the load.
            asAnyUser.reset();
            EXPECT_EQ(bytes(), before) << "a file was written while one could not be read";
            // The refused save adds no second notice to the one from the load.
            EXPECT_TRUE(TakeNotices().empty()) << "the player was told already";
        } else {
            const std::vector<std::string> aside = brokenCopies(row.file);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(notices[0], (Notice{TranslateState::SaveFileKeptAside, row.file, file(aside[0]).string()}));
            EXPECT_EQ(std::filesystem::symlink_status(file(aside[0])).type(), row.asideAs);  // moved, never opened
            EXPECT_TRUE(data_().Save());
            for (const auto& [name, text] : good)
                if (name != row.file && !(row.file == std::string("Heroes.json") && name == "Team.json")) {
                    EXPECT_EQ(ReadBytes(file(name)), text) << name << " changed on the next save";
                }
            // The place was cleared by the move, and the save has put a proper file there.
            EXPECT_TRUE(engine::fileExists(file(row.file)));
        }
    }
    ::chmod(data.path().c_str(), 0700);

    // Once the file can be read again, the next load takes it and saving goes on.
    ::chmod(file("Player.json").c_str(), 0600);
    // The last row left a broken Team.json behind. A missing file does not hold up saving, so
    // removing it leaves the next load with nothing it cannot read.
    for (const std::string& entry : data.entries())
        if (entry.starts_with("Team.json")) std::filesystem::remove_all(file(entry));
    restart();
    load();
    EXPECT_TRUE(playedStateBack()["Player.json"]);
    EXPECT_TRUE(data_().Save());
}

// The notice of a file kept aside comes in the language of the player's record, with the file
// and where its copy is (under the home folder as "~/...").
TEST_F(GameDataTest, AKeptAsideFileIsToldInThePlayersLanguage) {
    load();
    play();  // a Polish player
    save();
    // The JSON breaks off after the field name, so the file deciphers but cannot be loaded.
    writeSave("Heroes.json", "{\"HeroesList\":");
    restart();
    // Copied into a string at once, because the setenv call that follows may make the pointer from
    // getenv invalid.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", data.path().parent_path().c_str(), 1);
    // HOME is the data folder's parent for this load alone, and it is put back before an ASSERT
    // can leave the test. The text is asked for later, so the path must be shortened to "~/" while
    // the load runs.
    load();
    ::setenv("HOME", home.c_str(), 1);
    // The language is set after the notice was queued and before its text is made. The notice
    // holds a text's key and its values, not a finished sentence, so it comes out in the language
    // in force when it is shown.
    Language::Set(Player::Instance().LanguageType);
    const std::vector<std::string> aside = brokenCopies("Heroes.json");
    ASSERT_EQ(aside.size(), 1u);
    const std::vector<Notice> notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Notices::TextOf(notices[0]), "Nie udało się wczytać pliku zapisu Heroes.json, więc ta część gry zaczyna się od nowa. "
                                           "Plik zachowano jako ~/" + data.path().filename().string() + "/" + aside[0] + ".");
}

TEST_F(GameDataTest, ABrokenFileKeptAsideTwiceInOneSecondKeepsBothCopies) {
    // A cut-off record again. Loading copies such a file and leaves the original in place until a
    // save replaces it, so the second load meets the same broken file.
    writeSave("Inventory.json", "{\"List\":");
    load();
    load();
    const std::vector<std::string> copies = brokenCopies("Inventory.json");
    // The stamp in a copy's name goes down to the second. Two loads this close together can get
    // the same stamp, and the second copy must then take another name instead of replacing the
    // first.
    EXPECT_EQ(copies.size(), 2u);
}

}  // namespace
}  // namespace game
