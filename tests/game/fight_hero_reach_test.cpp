// The hero's own melee attack on a target he cannot reach, on a real battle map: the walk is
// given up once it gets no closer, as the strike skills give theirs up.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/SkillSceneFixture.h"

namespace {

using game::HeroType;
using gametest::SkillScene;

using HeroMeleeReach = SkillScene;

// Over a target the mesh does not reach (high above the ground) or one kept ahead of him, the
// warrior stops walking within a few seconds: with another enemy in sight he attacks that one
// instead; with none he stands (no path) keeping his target, and strikes it once it comes
// within reach.
TEST_F(HeroMeleeReach, AWalkThatGetsNoCloserIsGivenUp) {
    for (const bool keptAhead : {false, true})
        for (const bool otherInSight : {true, false}) {
            const std::string what = std::string(keptAhead ? "kept ahead" : "above the mesh") +
                                     (otherInSight ? ", another enemy in sight" : ", alone");
            start(HeroType::Falgrim, 0);
            if (HasFatalFailure()) return;
            game::Enemy& target = *enemies()[0];
            game::Enemy& other = *enemies()[1];
            if (otherInSight) place(other, -2, 3);
            else kill(other);
            target.NavigationAgent.get()->setEnabled(false);
            const engine::Vec3 ahead{0, keptAhead ? 0.0f : 3.0f, 3};
            target.transform().setPosition(hero().transform().position() + ahead);
            if (otherInSight) ASSERT_EQ(hero().GetNearestTarget(&target), &other) << what;
            else ASSERT_EQ(hero().GetNearestTarget(&target), nullptr) << what;

            hero().SetTarget(&target);
            float waited = 0;
            bool keep = keptAhead;
            const auto frame = [&] {
                if (keep) target.transform().setPosition(hero().transform().position() + ahead);
                eng->frame();
                waited += 1.0f / 60;
            };
            const engine::NavMeshAgent& agent = *hero().NavigationAgent.get();
            if (otherInSight) {
                while (hero().Target.get() != &other && waited < 6) frame();
                EXPECT_LT(waited, 3.5f) << what << ": he turned to the other enemy";
                while (lost(other) == 0 && waited < 9) frame();
                EXPECT_GT(lost(other), 0) << what << ": and struck it";
            } else {
                while (agent.hasPath() || waited < 0.5f) {
                    if (waited > 6) break;
                    frame();
                }
                EXPECT_LT(waited, 3.5f) << what << ": he stopped walking";
                for (int i = 0; i < 30; ++i) frame();  // (braking)
                const engine::Vec3 stoodAt = hero().transform().position();
                for (int i = 0; i < 90; ++i) frame();
                EXPECT_FALSE(agent.hasPath()) << what;
                EXPECT_LT((hero().transform().position() - stoodAt).length(), 0.1f) << what << ": he stands";
                EXPECT_EQ(hero().Target.get(), &target) << what << ": keeping his target";
                // The target comes to him.
                keep = false;
                target.transform().setPosition(hero().transform().position() + engine::Vec3{0, 0, 0.8f});
                const float since = waited;
                while (lost(target) == 0 && waited - since < 4) frame();
                EXPECT_GT(lost(target), 0) << what << ": he strikes it once it is within reach";
            }
            TearDown();
            SetUp();
        }
}

// Two enemies he cannot reach: he gives up the first for the second, then the second, and
// stands by it instead of walking back and forth between them.
TEST_F(HeroMeleeReach, TwoUnreachableEnemiesDoNotHaveHimWalkBetweenThem) {
    start(HeroType::Falgrim, 0);
    if (HasFatalFailure()) return;
    game::Enemy& first = *enemies()[0];
    game::Enemy& second = *enemies()[1];
    for (game::Enemy* e : {&first, &second}) e->NavigationAgent.get()->setEnabled(false);
    first.transform().setPosition(hero().transform().position() + engine::Vec3{0, 3, 3});
    second.transform().setPosition(hero().transform().position() + engine::Vec3{3, 3, -2});
    ASSERT_EQ(hero().GetNearestTarget(&first), &second);
    hero().SetTarget(&first);
    int switches = 0;
    const game::Character* was = &first;
    for (int i = 0; i < 12 * 60; ++i) {
        eng->frame();
        if (hero().Target.get() != was) {
            ++switches;
            was = hero().Target.get();
        }
    }
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(hero().Target.get(), &second);
    EXPECT_FALSE(hero().NavigationAgent.get()->hasPath()) << "he stands";
    // A tap on it has him try the walk again.
    hero().SetTarget(&second);
    eng->frames(2);
    EXPECT_TRUE(hero().NavigationAgent.get()->hasPath());
}

}  // namespace
