// The waves of a fight on a real battle map: one starts only when everything of the one before
// has spawned and died, the last one wins only then, and the ending (victory or defeat) is
// latched.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/village/goods/PanelInventory.h"
#include "game/startup/DirectFight.h"
#include "tests/game/FightSceneFixture.h"
#include "tests/game/GameTestSupport.h"

namespace {

using game::EnemyType;
using game::Wave;
using gametest::FightScene;

using FightWaves = FightScene;

TEST_F(FightWaves, AHuntOfFiveInWavesOfTwoTwoOneCountsItsWavesAndIsWonAfterTheLast) {
    begin({Wave(EnemyType::Plague, 2), Wave(EnemyType::Plague, 2), Wave(EnemyType::Plague, 1)}, -1);
    const int heroLevel = hero().Level;
    engine::GameObject* counter = eng->scenes().find("CanvasInterface/WaveInfo/Count");
    ASSERT_NE(counter, nullptr);
    for (const auto& [text, count] : {std::pair{"1/3", 2}, {"2/3", 2}, {"3/3", 1}}) {
        EXPECT_EQ(fight->WaveText(), text);
        EXPECT_EQ(counter->getComponent<engine::ui::Text>()->text(), text) << "the counter on screen";
        seconds(static_cast<float>(count) + 0.2f);
        ASSERT_EQ(enemies().size(), static_cast<std::size_t>(count)) << text;
        for (game::Enemy* e : enemies()) {
            EXPECT_GE(e->Level, heroLevel);
            EXPECT_LE(e->Level, heroLevel + 1);
        }
        EXPECT_FALSE(fight->IsFinished()) << text;
        killAll();
    }
    EXPECT_TRUE(fight->IsFinished());
    EXPECT_EQ(victoryShown(), 0) << "the victory panel waits two seconds";
    eng->frames(118);
    EXPECT_EQ(victoryShown(), 0) << "the victory panel waits two seconds";
    eng->frames(3);
    EXPECT_EQ(victoryShown(), 1);
    EXPECT_EQ(failureShown(), 0);
}

// Killing what a wave has spawned so far does not end it while the rest is still to come: not
// the next wave on top, and on the last wave no victory while enemies still appear.
TEST_F(FightWaves, AWaveEndsOnlyOnceItsSpawningIsOverAndNothingOfItLives) {
    struct Case {
        const char* name;
        std::vector<Wave> waves;
    };
    for (const Case& c : {Case{"first of two", {Wave(EnemyType::Plague, 3), Wave(EnemyType::Goblin, 1)}},
                          Case{"last", {Wave(EnemyType::Plague, 3)}}}) {
        SCOPED_TRACE(c.name);
        begin(c.waves, 0);
        seconds(1.2f);
        ASSERT_EQ(enemies().size(), 1u);
        killAll();
        EXPECT_EQ(fight->CurrentWave(), 1);
        EXPECT_FALSE(fight->IsFinished());
        seconds(1.0f);
        ASSERT_EQ(enemies().size(), 1u) << "the second enemy of the wave";
        killAll();
        seconds(1.0f);
        ASSERT_EQ(enemies().size(), 1u) << "the third enemy of the wave";
        EXPECT_EQ(enemies()[0]->gameObject().name(), "Plague");
        EXPECT_FALSE(fight->IsFinished());
        killAll();
        EXPECT_EQ(fight->IsFinished(), c.waves.size() == 1);
        EXPECT_EQ(fight->CurrentWave(), static_cast<int>(c.waves.size()));
        TearDown();
        SetUp();
    }
}

// The wave's last record cannot be spawned (no such kind): the spawner's end of the wave has
// to start the next one, since no death will.
TEST_F(FightWaves, AWaveWhoseLastSpawnFailsEndsWhenTheSpawningEnds) {
    Wave broken(EnemyType::Plague, 1);
    broken.Enemies.push_back({EnemyType::None, 0});
    begin({broken, Wave(EnemyType::Goblin, 1)}, 0);
    seconds(1.2f);
    killAll();
    EXPECT_EQ(fight->CurrentWave(), 1);
    seconds(1.0f);
    EXPECT_EQ(fight->CurrentWave(), 2);
    seconds(1.0f);
    ASSERT_EQ(enemies().size(), 1u);
    EXPECT_EQ(enemies()[0]->gameObject().name(), "Goblin");
}

TEST_F(FightWaves, AfterVictoryNothingHurtsTheHeroAndNoSecondEndingRuns) {
    begin({Wave(EnemyType::Plague, 1)}, 0);
    seconds(1.2f);
    game::Enemy* last = enemies().at(0);
    killAll();
    ASSERT_TRUE(fight->IsFinished());
    const float before = health(hero());
    hero().SetDamage(100000, *last, false);
    EXPECT_EQ(health(hero()), before);
    EXPECT_TRUE(hero().IsAlive());
    fight->SetNextWave();
    seconds(2.5f);
    EXPECT_EQ(victoryShown(), 1);
    EXPECT_EQ(failureShown(), 0);
}

TEST_F(FightWaves, TheLastHeroFallingLosesAtOnceAndStopsTheSpawning) {
    begin({Wave(EnemyType::Plague, 3), Wave(EnemyType::Plague, 1)}, 0);
    seconds(1.2f);
    game::Enemy& enemy = *enemies().at(0);
    hero().SetDamage(100000, enemy, false);
    EXPECT_FALSE(hero().IsAlive());
    EXPECT_TRUE(fight->IsFinished());
    EXPECT_TRUE(fight->mHero.empty());
    EXPECT_EQ(failureShown(), 1);
    seconds(3.0f);
    EXPECT_EQ(enemies().size(), 1u) << "nothing spawns after the defeat";
    EXPECT_EQ(victoryShown(), 0);
    EXPECT_EQ(failureShown(), 1);
}

// The development test mode set on the scene's controller: whatever the request and the
// saved team, the fight runs mission TestModeMissionIndex - 1 with the chosen hero at the
// chosen level and bonuses, no lesson, and ten small health potions.
TEST_F(FightWaves, TheDevelopmentTestModeFightsTheChosenMissionWithTheChosenHero) {
    gametest::LogCapture log;
    game::TutorialFlags::Instance().IsActive = true;
    game::Fight::Set({Wave(EnemyType::Plague, 5)}, -1);
    eng->scenes().loadNow("FightMapForest");
    fight = game::Fight::instance.get();
    ASSERT_NE(fight, nullptr);
    fight->TestMode = true;
    fight->TestModeMissionIndex = 3;  // mission 2: three waves
    fight->activeHero = game::HeroType::Talven;
    fight->HeroLevel = 6;
    fight->VIT = 10;
    eng->frames(2);
    ASSERT_EQ(fight->mHero.size(), 1u);
    game::HeroFight& mage = *fight->mHero.front().get();
    EXPECT_EQ(mage.mHero->mData->mType, game::HeroType::Talven);
    EXPECT_EQ(mage.Level, 6);
    EXPECT_EQ(health(mage), static_cast<float>(mage.mHero->Health()));
    EXPECT_FALSE(game::TutorialFlags::Instance().IsActive);
    EXPECT_EQ(fight->WaveText(), "1/3");
    ASSERT_NE(game::PanelInventory::Find(), nullptr);
    EXPECT_EQ(game::PanelInventory::Find()->CountOf(game::ItemType::SmallHealthPotion), 10);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Health: " + std::to_string(mage.mHero->Health()) + " Damage: " +
                                                     std::to_string(mage.mHero->AttackPower())));
    mage.mHero->VIT = 0;  // the record lives on into later tests
}

// A hunt's waves as the hunting panel splits them: 1 to 3 enemies each (fewer than 3 left
// make the last wave), adding up to the count, all of the hunted kind at level 0.
TEST(HuntWaves, SplitTheCountIntoWavesOfOneToThree) {
    for (const int count : {1, 2, 3, 5, 20}) {
        for (unsigned long long seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            const std::vector<Wave> waves = game::DirectFight::HuntWaves(EnemyType::Skeleton, count);
            int sum = 0;
            for (const Wave& w : waves) {
                EXPECT_GE(w.Enemies.size(), 1u);
                EXPECT_LE(w.Enemies.size(), 3u);
                for (const game::MissionEnemy& e : w.Enemies) {
                    EXPECT_EQ(e.Type, EnemyType::Skeleton);
                    EXPECT_EQ(e.Level, 0);
                }
                sum += static_cast<int>(w.Enemies.size());
            }
            EXPECT_EQ(sum, count) << "seed " << seed;
            if (count < 3) {
                EXPECT_EQ(waves.size(), 1u) << count;
            }
        }
    }
}

}  // namespace
