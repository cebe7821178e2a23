// Waves coming out of the spawner (one a second, every place once before any again, hunting
// levels from the hero level at the fight's start, nothing more once the fight has ended) and
// missiles that home on their target, expire or lose it, and always go back to the pool.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Templates.h"
#include "game/combat/RangedObject.h"
#include "game/core/Content.h"
#include "tests/engine/LogCapture.h"
#include "tests/game/FightFixture.h"

using engine::Vec3;
using game::EnemyType;
using game::HeroType;
using game::Wave;
using gametest::BattleTest;
using gametest::TestFighter;

namespace {

// The tests hand a wave to the generator, let time run and read the roster. mEnemies grows in the
// order of spawning, so index i is the enemy that came out i-th, which the checks on places and
// levels build on.
class Spawning : public BattleTest {
protected:
    // The index of the spawn place an enemy stands on (-1: none).
    int placeOf(const game::Enemy& e) {
        for (std::size_t i = 0; i < generator->mPlaces.size(); ++i) {
            Vec3 d = generator->mPlaces[i].get()->transform().position() - e.transform().position();
            // Height is ignored, so a place and an enemy at different heights still match. The
            // enemy must not have walked more than 0.3 from its place, or the answer is -1.
            d.y = 0;
            if (d.length() < 0.3f) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(Spawning, OneEnemyASecondEachOnAPlaceNotUsedSinceEveryPlaceWasLastUsed) {
    auto first = std::make_shared<Wave>(std::vector<game::MissionEnemy>{
        {EnemyType::Goblin, 2}, {EnemyType::Spider, 3}, {EnemyType::Plague, 1}, {EnemyType::Goblin, 4}});
    generator->SpawnWave(first, false);
    EXPECT_TRUE(generator->IsSpawning());
    std::vector<int> countAt;
    for (int s = 0; s < 4; ++s) {
        // Each round samples 0.05 s before a full second: at 0.95, 1.95, 2.95 and 3.95 s the
        // roster holds 0, 1, 2 and 3 enemies. The fourth comes at 4 s and is covered by the extra
        // 0.1 s after the loop.
        seconds(0.95f);
        countAt.push_back(static_cast<int>(roster->mEnemies.size()));
        seconds(0.05f);
    }
    seconds(0.1f);
    EXPECT_EQ(countAt, (std::vector<int>{0, 1, 2, 3})) << "nothing in the first second, then one a second";
    ASSERT_EQ(roster->mEnemies.size(), 4u);
    EXPECT_FALSE(generator->IsSpawning());

    std::vector<int> used;
    for (const auto& h : roster->mEnemies) used.push_back(placeOf(*h.get()));
    // Compared as a set because the order of the places is free; what counts is that the first
    // three enemies cover all three. The fourth begins a new round and may stand on whichever
    // place comes up.
    EXPECT_EQ(std::set<int>(used.begin(), used.begin() + 3), (std::set<int>{0, 1, 2}));
    EXPECT_NE(used[3], -1);
    EXPECT_EQ(roster->mEnemies[1].get()->gameObject().name(), "Spider");
    EXPECT_EQ(roster->mEnemies[1].get()->Level, 3) << "mission levels stand as written";

    // The next wave carries on the round: its first enemy avoids the place just used.
    generator->SpawnWave(std::make_shared<Wave>(EnemyType::Goblin, 2), false);
    seconds(2.1f);
    ASSERT_EQ(roster->mEnemies.size(), 6u);
    const int fifth = placeOf(*roster->mEnemies[4].get());
    const int sixth = placeOf(*roster->mEnemies[5].get());
    // The fourth enemy opened a round that these two complete: had it stood on place 1, they must
    // take 0 and 2, in either order. Starting a fresh round with each wave would break this.
    EXPECT_NE(fifth, used[3]);
    EXPECT_NE(sixth, used[3]);
    EXPECT_NE(fifth, sixth);
}

TEST_F(Spawning, HuntingLevelsComeFromTheHeroLevelAtTheFightsStartAndAreWrittenBack) {
    // Must be set before the wave is handed over, as the levels are worked out from it: 7 gives
    // enemies of level 7 or 8.
    roster->StartHeroLevel = 7;
    auto hunt = std::make_shared<Wave>(EnemyType::Plague, 12);
    generator->SpawnWave(hunt, true);
    seconds(12.5f);
    ASSERT_EQ(roster->mEnemies.size(), 12u);
    std::set<int> levels;
    for (std::size_t i = 0; i < 12; ++i) {
        levels.insert(roster->mEnemies[i].get()->Level);
        // The level chosen at spawning is also stored in the wave's own entry; the test keeps its
        // share of the wave to read it there.
        EXPECT_EQ(hunt->Enemies[i].Level, roster->mEnemies[i].get()->Level);
    }
    // The exact set fails if a level outside 7 and 8 appears, and also if the twelve enemies all
    // share one level.
    EXPECT_EQ(levels, (std::set<int>{7, 8}));
}

TEST_F(Spawning, AMissingKindIsSkippedAndNothingSpawnsOnceTheFightHasEnded) {
    testing_support::LogCapture log;
    generator->SpawnWave(std::make_shared<Wave>(std::vector<game::MissionEnemy>{
                             {EnemyType::Goblin, 1}, {EnemyType::None, 1}, {EnemyType::Goblin, 1}, {EnemyType::Goblin, 1}}),
                         false);
    seconds(3.1f);
    // The missing kind still uses up its second: goblins come at 1 s and 3 s, nothing at 2 s, and
    // the fourth entry is due only at 4 s. If the gap were closed up, three would stand here by
    // now.
    EXPECT_EQ(roster->mEnemies.size(), 2u) << "the rest of the wave still comes";
    EXPECT_EQ(log.count("Enemy/None"), 1);
    // Ends the fight at 3.1 s with one goblin still to come; two seconds later its time has passed
    // and the roster must not have grown.
    roster->Finish();
    seconds(2);
    EXPECT_EQ(roster->mEnemies.size(), 2u);
    EXPECT_FALSE(generator->IsSpawning());
}

class Missiles : public BattleTest {
protected:
    game::RangedObject& launch(game::Character& owner, game::Character& target, float speed, float hitDistance,
                               Vec3 from) {
        engine::GameObject* o = game::PoolManager::Create(game::Content::GetObject("GoblinArrow"), from, {0.3f, 0.3f, 0.3f},
                                                          {0, 0, 0}, nullptr, "GoblinArrow");
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_NE(o, nullptr);
        auto& m = *o->getComponent<game::RangedObject>();
        // The 10 is the damage of a hit, which the tests read back as 100 health falling to 90.
        m.SetTarget(owner, target, speed, 10, hitDistance, false);
        return m;
    }
    bool pooled(const game::RangedObject& m) {
        // Being switched off is not enough: the object must also hang under the Pool object again,
        // which tells a returned missile from one merely hidden.
        return !m.gameObject().activeSelf() && m.gameObject().parent() == eng->scenes().find("Pool");
    }
    int announced = 0;
    game::GameEventManager::Subscription news;
    void SetUp() override {
        BattleTest::SetUp();
        announced = 0;
        news = game::GameEventManager::Subscribe(game::GameEventManager::Event::RangedObjectDestroyed,
                                                 [this] { ++announced; });
    }
};

// A target that steps aside after the shot is still hit: the missile steers after it.
TEST_F(Missiles, AMissileHomesOnAMovingTargetAndHitsAcrossHeights) {
    TestFighter& archer = fighter(HeroType::None, {0, 0, 0});
    TestFighter& runner = fighter(HeroType::None, {0, 0, 10}, 100);
    game::RangedObject& arrow = launch(archer, runner, 12, 1, {0, 3, 0});  // three units higher
    for (int i = 0; i < 120 && arrow.InFlight(); ++i) {
        // The runner moves 3 units a second. The arrow needs nearly 0.9 s for its 10 units, in
        // which time the runner gets some 2.6 units aside, well beyond the hit distance of 1, so a
        // straight shot would miss.
        runner.transform().setPosition(runner.transform().position() + Vec3{3.0f / 60, 0, 0});
        eng->frame();
    }
    EXPECT_FALSE(arrow.InFlight());
    EXPECT_FLOAT_EQ(runner.health(), 90);
    EXPECT_TRUE(pooled(arrow));
    EXPECT_EQ(announced, 1);
}

TEST_F(Missiles, AMissileThatCannotReachOrLosesItsTargetGoesBackToThePoolWithoutAHit) {
    struct Case {
        const char* why;
        float speed;
        Vec3 targetAt;
        void (*during)(TestFighter& target, game::FightRoster& fight, TestFighter& owner);
        // The exact values follow from the two limits: at speed 12 the range of 40 is used up
        // after about 3.3 s, while at 0.5 the six seconds end first, after 3 units.
        float flown;  // units flown in all (-1: anything within its range)
    };
    // The goblin arrow flies at most 40 units and 6 seconds.
    const Case cases[] = {
        {"out of range", 12, {0, 0, 80}, nullptr, 40},
        {"too slow for its life time", 0.5f, {0, 0, 10}, nullptr, 3},
        {"target back in the pool", 12, {0, 0, 10},
         [](TestFighter& t, game::FightRoster&, TestFighter&) { game::PoolManager::Destroy(&t.gameObject()); }, -1},
        {"target destroyed", 12, {0, 0, 10},
         [](TestFighter& t, game::FightRoster&, TestFighter&) { engine::GameObject::destroy(&t.gameObject()); }, -1},
        {"fight over", 12, {0, 0, 10}, [](TestFighter&, game::FightRoster& f, TestFighter&) { f.Finish(); }, -1},
        {"shooter died", 12, {0, 0, 10},
         [](TestFighter&, game::FightRoster&, TestFighter& o) { o.mCharacterBar.get()->mHealth.get()->setValue(0); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestFighter& archer = fighter(HeroType::None, {0, 0, 0});
        TestFighter& target = fighter(HeroType::None, c.targetAt, 100);
        // Two cases take the target away, one of them by destroying it, after which the plain
        // reference must not be touched. The handle then gives null and the health check is
        // skipped.
        engine::Handle<TestFighter> targetHandle(&target);
        game::RangedObject& arrow = launch(archer, target, c.speed, 1, {0, 1, 0});
        // Five frames at speed 12 are one unit of flight, so the arrow is well under way and far
        // from the target when the case's event strikes.
        eng->frames(5);
        if (c.during) c.during(target, *roster, archer);
        // Longer than the six seconds a missile may live, so whichever limit applies has been
        // reached.
        seconds(8);
        EXPECT_FALSE(arrow.InFlight());
        EXPECT_TRUE(pooled(arrow));
        EXPECT_EQ(announced, 1);
        if (TestFighter* t = targetHandle.get()) {
            EXPECT_FLOAT_EQ(t->health(), 100);
        }
        if (c.flown >= 0) {
            EXPECT_NEAR(arrow.Flown(), c.flown, 0.05f);
        } else {
            EXPECT_LE(arrow.Flown(), 40.5f);
        }
        // Finished fights and dead shooters must not reach the next case, so the battle is set up
        // anew, and the counter and the subscription with it.
        restart();
        announced = 0;
        news = game::GameEventManager::Subscribe(game::GameEventManager::Event::RangedObjectDestroyed,
                                                 [this] { ++announced; });
    }
}

TEST_F(Missiles, AnArcherEnemyShootsTheGoblinArrowFromItsPivot) {
    game::Enemy& hunter = enemy(EnemyType::OrcHunter, 1);
    TestFighter& hero = fighter(HeroType::Falgrim, hunter.transform().position() + Vec3{0, 0, -6}, 200);
    hunter.FireArrow(hero.gameObject());
    // Found by the name it was created under, and measured before a frame has passed, while it is
    // still where it was launched.
    engine::GameObject* arrow = eng->scenes().find("GoblinArrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->transform().position().y, hunter.gameObject().find("ArrowPivot")->transform().position().y, 1e-4);
    seconds(1.5f);
    EXPECT_FLOAT_EQ(hero.health(), 190) << "an arrow deals 10";
}

}  // namespace
