// The mission registry built from mission records, and the queries of one mission.
#include <gtest/gtest.h>

#include "game/core/Content.h"
#include "game/core/Mission.h"
#include "game/player/Player.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Takes the waves by value so each inner list can be moved into the record. Fields other than ID
// and Waves keep their defaults.
SingleMissionData Record(int id, std::vector<std::vector<MissionEnemy>> waves) {
    SingleMissionData d;
    d.ID = id;
    for (auto& w : waves) d.Waves.push_back(MissionDataWave{std::move(w)});
    return d;
}

class MissionRegistryTest : public ::testing::Test {
protected:
    // The registry is static and outlives a test, so it is emptied both before and after each one.
    void SetUp() override { Mission::Missions.clear(); }
    void TearDown() override {
        Mission::Missions.clear();
        Content::Clear();
        Player::Instance() = Player{};
    }
};

TEST_F(MissionRegistryTest, QueriesOverTheWaves) {
    using E = EnemyType;
    struct Case {
        std::vector<std::vector<MissionEnemy>> waves;
        int wavesCount, enemiesCount, low, high;
        std::vector<EnemyType> enemies;
    };
    // First row: levels 3, 5 and 4 over two waves give 3 enemies and the range 3 to 5, with Goblin
    // listed twice because the list has one entry per enemy, not per kind. Empty waves still count
    // as waves, yet with no enemy the range is 0 to 0.
    const Case cases[] = {
        {{{{E::Goblin, 3}, {E::Plague, 5}}, {{E::Goblin, 4}}}, 2, 3, 3, 5, {E::Goblin, E::Plague, E::Goblin}},
        {{}, 0, 0, 0, 0, {}},
        {{{}, {}}, 2, 0, 0, 0, {}},
        {{{{E::DragonFire, 12}}}, 1, 1, 12, 12, {E::DragonFire}},
    };
    for (const auto& c : cases) {
        const SingleMissionData data = Record(0, c.waves);
        Mission m(data, {});
        // The constructor leaves Waves empty, so they are filled here from the record; otherwise
        // WavesCount would come out doubled.
        for (const auto& w : data.Waves) m.Waves.emplace_back(w.Enemies);
        EXPECT_EQ(m.WavesCount(), c.wavesCount);
        EXPECT_EQ(m.EnemiesCount(), c.enemiesCount);
        EXPECT_EQ(m.MinMaxLevel(), (std::array<int, 2>{c.low, c.high}));
        EXPECT_EQ(m.GetEnemies(), c.enemies);
        EXPECT_EQ(m.GetEnemies(), c.enemies);  // refilled, not appended to
    }
}

TEST_F(MissionRegistryTest, InitBuildsOneMissionPerRecordOnce) {
    gametest::TempContent dir;
    dir.write("Data/Missions/Mission00.json",
              R"({"ID":0,"Map":2,"Difficulty":1,"Title":110,"Gold":40,"Diamonds":3,
                  "Waves":[{"Enemies":[{"Type":0,"Level":1},{"Type":1,"Level":2}]},{"Enemies":[{"Type":2}]}]})");
    dir.write("Data/Missions/Mission01.json", R"({"ID":1})");
    auto eng = gametest::makeEngine({dir.root()});
    // The order matters: the engine is set up over the temporary folder, Content loads the
    // records, and Mission::Init builds from them.
    Content::Init();
    Mission::Init();
    // A second call must add nothing: the size stays 2, not 4.
    Mission::Init();
    ASSERT_EQ(Mission::Missions.size(), 2u);
    Mission* first = Mission::GetMission(0);
    ASSERT_NE(first, nullptr);
    // The record stores enums as numbers: Map 2 reads as IceMap, Difficulty 1 as Medium. The
    // absent Description falls back to None.
    EXPECT_EQ(first->Map, MapType::IceMap);
    EXPECT_EQ(first->Difficulty, DifficultyType::Medium);
    EXPECT_EQ(first->Title, TranslateState::Desert);
    EXPECT_EQ(first->Description, TranslateState::None);
    EXPECT_EQ(first->Data, Content::MissionData[0]);
    ASSERT_EQ(first->Waves.size(), 2u);
    EXPECT_EQ(first->Waves[0].Enemies[1].Type, EnemyType::BlackGoblin);
    // This enemy's record has no Level, which reads as 0.
    EXPECT_EQ(first->Waves[1].Enemies[0].Level, 0);
    EXPECT_EQ(Mission::GetMission(1)->Map, MapType::None);
    // Mission01.json gives only its ID, so 10 is the default gold.
    EXPECT_EQ(Mission::GetMission(1)->Gold, 10);
    EXPECT_EQ(Mission::GetMission(2), nullptr);

    // The award shown for a mission: diamonds until it is won, gold afterwards.
    EXPECT_EQ(first->GetAwardName(0), "Diamonds");
    EXPECT_EQ(first->GetAwardCount(0), 3);
    EXPECT_EQ(first->GetAwardName(1), "Gold");
    EXPECT_EQ(first->GetAwardCount(1), 40);
}

TEST(WaveRecord, HuntingWaveHasCountEnemiesOfOneKindAtLevelZero) {
    const Wave w(EnemyType::Spider, 3);
    ASSERT_EQ(w.Enemies.size(), 3u);
    for (const auto& e : w.Enemies) {
        EXPECT_EQ(e.Type, EnemyType::Spider);
        EXPECT_EQ(e.Level, 0);
    }
    // A count of zero gives an empty wave.
    EXPECT_TRUE(Wave(EnemyType::Spider, 0).Enemies.empty());
}

}  // namespace
}  // namespace game
