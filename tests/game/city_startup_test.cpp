// The village start-up: the run-long objects are made once, the tables are filled in their
// order on every entry, and only the content registry is rebuilt on a second entry.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/core/FriendlyData.h"
#include "game/core/GameEventManager.h"
#include "game/core/HeroData.h"
#include "game/core/Mission.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/core/WorldReturn.h"
#include "game/heroes/Hero.h"
#include "game/startup/City.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Empties every guarded table, dependants first, as at the start of a run.
void ForgetTables() {
    // The tables are static and outlive each engine, so a test that skipped this would find the
    // previous test's entries, and its first entry would not count as one.
    Hero::HeroesList.clear();
    Skills::mList.clear();
    HeroData::mData.clear();
    SkillData::mData.clear();
    FriendlyData::mData.clear();
    Mission::Missions.clear();
    Content::Clear();
}

// Adds each name comparison as 0 or 1. A count shows a duplicate root, which a lookup by name
// would hide.
int CountNamed(const engine::Scene& scene, const std::string& name) {
    int n = 0;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) n += scene.root(i).name() == name;
    return n;
}

class CityStartupTest : public ::testing::Test {
protected:
    // Clears what earlier tests left in the statics, then writes the content before making the
    // engine over that folder. Components are registered first because the scene file names City
    // by its type.
    void SetUp() override {
        registerComponents();
        City::SpecialTemplatesActive = false;
        GameEventManager::Reset();
        ForgetTables();
        dir.write("Scenes/City.json", R"({"objects":[{"name":"City","components":[{"type":"City"}]}]})");
        dir.write("Scenes/World.json", R"({"objects":[{"name":"Map"}]})");
        dir.write("Objects/@GameData.json", R"({"name":"GameData"})");
        dir.write("Objects/@Tutorial.json", R"({"name":"Tutorial"})");
        dir.write("Objects/@Notices.json", R"({"name":"Notices"})");
        // The only item record, so a built ShopFarming holds exactly one entry.
        dir.write("Data/Items/A.json", R"({"Data":[{"Type":16,"VisibleInFarmShop":true}]})");
        // One wave with one enemy makes EnemiesCount 1 for mission 0; mission 1 has no waves at
        // all.
        dir.write("Data/Missions/Mission00.json", R"({"ID":0,"Map":0,"Waves":[{"Enemies":[{"Type":0,"Level":1}]}]})");
        dir.write("Data/Missions/Mission01.json", R"({"ID":1,"Map":1})");
        eng = gametest::makeEngine({dir.root()});
        // The callback captures this fixture, so it must not stay registered after the test;
        // TearDown resets the manager before anything else.
        GameEventManager::AddListener(GameEventManager::Event::RequestLoadData, [this] { ++loadRequests; });
    }
    // The engine goes before the tables are emptied, so no scene object is still alive when the
    // heroes and skills disappear.
    void TearDown() override {
        GameEventManager::Reset();
        eng.reset();
        ForgetTables();
        City::SpecialTemplatesActive = false;
    }

    gametest::TempContent dir;
    std::unique_ptr<engine::Engine> eng;
    int loadRequests = 0;
};

TEST_F(CityStartupTest, FirstEntryMakesTheRunLongObjectsAndFillsTheTablesInOrder) {
    gametest::LogCapture log;
    // loadNow finishes the load without running a frame, which is why no load request has been
    // made by the end of these checks.
    eng->scenes().loadNow("City");

    const engine::Scene& persistent = eng->scenes().persistent();
    // Asserted rather than expected, because the next lines index the three roots.
    ASSERT_EQ(persistent.rootCount(), 3u);
    EXPECT_EQ(persistent.root(0).name(), "GameData");
    EXPECT_EQ(persistent.root(1).name(), "Tutorial");
    EXPECT_EQ(persistent.root(2).name(), "Notices");
    EXPECT_TRUE(City::SpecialTemplatesActive);
    EXPECT_EQ(eng->targetFrameRate(), 60);
    EXPECT_TRUE(eng->screenNeverSleeps());

    // Each table could only be filled from the ones before it.
    EXPECT_EQ(Content::ShopFarming.size(), 1u);
    EXPECT_EQ(FriendlyData::mData.size(), 6u);
    ASSERT_EQ(HeroData::mData.size(), 5u);
    EXPECT_NE(HeroData::Get(HeroType::Falgrim)->mSkills[2], nullptr);  // skill table first
    ASSERT_EQ(Mission::Missions.size(), 2u);                            // content registry first
    EXPECT_EQ(Mission::GetMission(0)->EnemiesCount(), 1);
    ASSERT_EQ(Hero::HeroesList.size(), 5u);
    // Compares pointers: the hero must share the registry's skill object, not hold an equal copy.
    EXPECT_EQ(Hero::Get(HeroType::Falgrim)->Skill[2], Skills::Get(SkillState::WarriorCharge));  // registry first
    // The sound service comes last; this content has no audio player template.
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Object: Audio/Audio not founded"));
    EXPECT_TRUE(log.has(engine::LogLevel::Info, "SkillData initialized."));
    EXPECT_TRUE(log.has(engine::LogLevel::Info, "HeroData initialized."));

    EXPECT_EQ(loadRequests, 0);  // asked before the first frame, not on creation
    // Set by hand so that the false seen below can only come from the village's first frame.
    WorldReturn::FromFight = true;
    eng->frame();
    EXPECT_EQ(loadRequests, 1);
    EXPECT_FALSE(WorldReturn::FromFight);
}

TEST_F(CityStartupTest, SecondEntryRebuildsOnlyTheContentRegistry) {
    eng->scenes().loadNow("City");
    eng->frame();
    // The pointer is kept across both scene changes, so the comparison at the end detects a
    // rebuilt list even when its size is still 5.
    Hero* falgrim = Hero::Get(HeroType::Falgrim);
    // The level, the purchase and the skill level are marks that a refill would wipe out. Emptying
    // ShopFarming does the opposite: it can only reach size 1 again through a rebuild.
    falgrim->Level = 7;
    falgrim->Bought = true;
    Skills::Get(SkillState::WarriorCharge)->SetLevel(1);
    Content::ShopFarming.clear();

    // Unlike loadNow, load takes effect during the next frame. Passing through World forces a new
    // City scene to be created.
    eng->scenes().load("World");
    eng->frame();
    ASSERT_EQ(eng->scenes().active().name(), "World");
    // Capturing starts after the first entry, so its "initialized." lines are not counted.
    gametest::LogCapture log;
    eng->scenes().load("City");
    eng->frame();

    const engine::Scene& persistent = eng->scenes().persistent();
    EXPECT_EQ(CountNamed(persistent, "GameData"), 1);
    EXPECT_EQ(CountNamed(persistent, "Tutorial"), 1);
    EXPECT_EQ(CountNamed(persistent, "Notices"), 1);
    EXPECT_EQ(Content::ShopFarming.size(), 1u);  // rebuilt
    EXPECT_EQ(HeroData::mData.size(), 5u);
    EXPECT_EQ(SkillData::mData.size(), 15u);
    EXPECT_EQ(Skills::mList.size(), 15u);
    EXPECT_EQ(FriendlyData::mData.size(), 6u);
    EXPECT_EQ(Mission::Missions.size(), 2u);
    ASSERT_EQ(Hero::HeroesList.size(), 5u);
    EXPECT_EQ(Hero::Get(HeroType::Falgrim), falgrim);  // the same heroes, with their state
    EXPECT_EQ(falgrim->Level, 7);
    EXPECT_TRUE(falgrim->Bought);
    EXPECT_EQ(Skills::Get(SkillState::WarriorCharge)->Level(), 1);
    EXPECT_EQ(log.count("initialized."), 0);
    // The frame that swaps in the village does not yet run its first frame, so the count goes from
    // 1 to 2 only after one more.
    EXPECT_EQ(loadRequests, 1);  // the new village asks before its first frame
    eng->frame();
    EXPECT_EQ(loadRequests, 2);
}

// Uses a default engine instead of the fixture's temporary content, so it repeats the fixture's
// resets by hand. The inner block destroys the engine before the tables are emptied.
TEST(LoadingScene, OpensTheShippedVillage) {
    registerComponents();
    City::SpecialTemplatesActive = false;
    ForgetTables();
    {
        gametest::LogCapture log;
        engine::Engine eng;
        eng.scenes().loadNow("Loading");
        EXPECT_EQ(eng.scenes().active().name(), "Loading");
        // One frame is enough for the loading scene to hand over to the village.
        eng.frame();
        EXPECT_EQ(eng.scenes().active().name(), "City");
        EXPECT_NE(eng.scenes().persistent().find("GameData"), nullptr);
        EXPECT_NE(eng.scenes().persistent().find("Tutorial"), nullptr);
        EXPECT_EQ(log.count("Unknown component"), 0);
    }
    GameEventManager::Reset();
    ForgetTables();
    City::SpecialTemplatesActive = false;
}

}  // namespace
}  // namespace game
