#include <cmath>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/LogCapture.h"

using namespace engine;

namespace {

template <class T>
T& addLoaded(GameObject& o, const char* json) {
    auto c = std::make_unique<T>();
    c->load(Json::parse(json));
    return static_cast<T&>(o.addComponent(std::move(c)));
}

class NavTest : public enginetest::EngineTest {
protected:
    // Flat ground of the given size around the origin, its top at y = 0.
    void ground(float sizeX, float sizeZ) {
        GameObject& g = make("Ground");
        auto& src = g.addComponent<NavMeshSource>();
        src.center = {0, -0.1f, 0};
        src.size = {sizeX, 0.2f, sizeZ};
        GameObject& s = make("Navigation");
        s.addComponent<NavMeshSurface>();
    }
    NavMeshAgent& agent(const char* name, Vec3 at, const char* props = "{}") {
        GameObject& o = make(name);
        o.transform().setPosition(at);
        return addLoaded<NavMeshAgent>(o, props);
    }
    static float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(NavTest, AnAgentWalksToItsDestinationAndReportsItsPath) {
    ground(20, 20);
    auto& a = agent("Walker", {-8, 0, -8});
    EXPECT_FALSE(a.isOnNavMesh());  // the mesh is built in the next frame's navigation step
    eng().frame();
    ASSERT_TRUE(a.isOnNavMesh());
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);

    ASSERT_TRUE(a.setDestination({8, 0, 8}));
    EXPECT_TRUE(a.pathPending());
    eng().frame();
    EXPECT_FALSE(a.pathPending());
    EXPECT_TRUE(a.hasPath());
    EXPECT_NEAR(a.remainingDistance(), std::sqrt(2.0f) * 16, 0.5f);
    const float before = a.remainingDistance();
    eng().frames(30);
    EXPECT_LT(a.remainingDistance(), before - 1.0f);
    EXPECT_GT(a.velocity().length(), 3.0f);
    // Movement lands in the transform, and the agent faces where it walks.
    EXPECT_GT(a.transform().position().x, -7.5f);
    EXPECT_GT(dot(a.transform().forward(), Vec3{1, 0, 1}.normalized()), 0.95f);

    eng().frames(60 * 8);
    EXPECT_LT(flatDistance(a.transform().position(), {8, 0, 8}), 0.3f);
    EXPECT_LT(a.remainingDistance(), 0.3f);

    a.resetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0.0f);
}

TEST_F(NavTest, DestinationsOffTheMeshAndAgentsOffTheMeshAreRefused) {
    ground(10, 10);
    auto& on = agent("On", {0, 0, 0});
    auto& off = agent("Off", {40, 0, 0});
    eng().frame();
    EXPECT_TRUE(on.isOnNavMesh());
    EXPECT_FALSE(off.isOnNavMesh());
    EXPECT_FALSE(off.setDestination({1, 0, 1}));
    EXPECT_FALSE(on.setDestination({30, 0, 0}));
    EXPECT_FALSE(on.hasPath());
    // Just beside the ground still maps onto its edge.
    EXPECT_TRUE(on.setDestination({5.5f, 0, 0}));
    // Moving the lost agent onto the ground puts it on the mesh.
    off.transform().setPosition({2, 0, 2});
    eng().frame();
    EXPECT_TRUE(off.isOnNavMesh());
}

TEST_F(NavTest, StoppingDistanceHoldsTheAgentShortOfItsGoal) {
    ground(20, 4);
    auto& a = agent("Hero", {-8, 0, 0}, R"({"stoppingDistance": 2})");
    eng().frame();
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    eng().frames(60 * 6);
    const float x = a.transform().position().x;
    EXPECT_GT(x, 5.5f);
    EXPECT_LT(x, 6.2f);
    EXPECT_TRUE(a.hasPath());
    EXPECT_LE(a.remainingDistance(), 2.0f);
    EXPECT_LT(a.velocity().length(), 0.01f);
    // A new destination further on sets it walking again.
    ASSERT_TRUE(a.setDestination({9.5f, 0, 0}));
    eng().frames(60);
    EXPECT_GT(a.transform().position().x, x + 1.0f);
}

// The scenario the battle maps rely on: an obstacle switched on in an agent's way is
// walked round, and switched off again it no longer is.
TEST_F(NavTest, AnAgentWalksAroundAnObstacleSwitchedOnInItsWay) {
    ground(24, 12);
    GameObject& rock = make("Standing enemy");
    rock.transform().setPosition({0, 0, 0});
    auto& obstacle = addLoaded<NavMeshObstacle>(rock, R"({"shape": "box", "center": [0, 1, 0], "size": [2, 2, 5]})");
    obstacle.setEnabled(false);
    auto& a = agent("Goblin", {-10, 0, 0}, R"({"radius": 0.4})");
    eng().frame();
    ASSERT_TRUE(a.setDestination({10, 0, 0}));
    eng().frames(30);  // on its way, heading straight at the spot
    EXPECT_LT(std::fabs(a.transform().position().z), 0.2f);

    obstacle.setEnabled(true);
    float widest = 0;
    bool entered = false;
    for (int i = 0; i < 60 * 10; ++i) {
        eng().frame();
        const Vec3 p = a.transform().position();
        widest = std::max(widest, std::fabs(p.z));
        if (std::fabs(p.x) < 1.0f && std::fabs(p.z) < 2.5f) entered = true;
    }
    EXPECT_TRUE(obstacle.isCarved());
    EXPECT_FALSE(entered);
    EXPECT_GT(widest, 2.5f);  // it went round
    EXPECT_LT(flatDistance(a.transform().position(), {10, 0, 0}), 0.3f);

    // Switched off, the way back is straight again.
    obstacle.setEnabled(false);
    ASSERT_TRUE(a.setDestination({-10, 0, 0}));
    widest = 0;
    for (int i = 0; i < 60 * 8; ++i) {
        eng().frame();
        widest = std::max(widest, std::fabs(a.transform().position().z));
    }
    EXPECT_LT(widest, 0.5f);
}

TEST_F(NavTest, BlockedSourcesAreLeftOutOfTheMesh) {
    ground(20, 20);
    GameObject& wall = make("Wall");
    auto& w = wall.addComponent<NavMeshSource>();
    w.size = {2, 3, 14};
    w.blocked = true;
    auto& a = agent("Walker", {-6, 0, 0});
    eng().frame();
    Vec3 nearest;
    EXPECT_FALSE(Navigation::get().samplePosition({0, 0, 0}, {0.5f, 1, 0.5f}, nearest));
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    eng().frame();
    EXPECT_GT(a.remainingDistance(), 15.0f);  // round the end of the wall
}

TEST_F(NavTest, MovingTheTransformTeleportsTheAgentAndKeepsItsGoal) {
    ground(20, 20);
    auto& a = agent("Enemy", {-8, 0, 0});
    eng().frame();
    ASSERT_TRUE(a.setDestination({8, 0, 0}));
    eng().frames(5);
    a.transform().setPosition({0, 0, 6});  // put at a spawn place
    eng().frame();
    EXPECT_LT(flatDistance(a.nextPosition(), {0, 0, 6}), 0.3f);
    EXPECT_TRUE(a.hasPath() || a.pathPending());
    eng().frames(60 * 4);
    EXPECT_LT(flatDistance(a.transform().position(), {8, 0, 0}), 0.3f);
}

TEST_F(NavTest, AWrittenVelocityPushesTheAgentAndThenBrakes) {
    ground(20, 20);
    auto& a = agent("Hero", {0, 0, 0});
    eng().frame();
    a.setVelocity({4, 0, 0});
    eng().frame();
    EXPECT_GT(a.transform().position().x, 0.03f);
    eng().frames(60);
    const float x = a.transform().position().x;
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(a.velocity().length(), 0.01f);
    eng().frames(10);
    EXPECT_NEAR(a.transform().position().x, x, 1e-3);
}

TEST_F(NavTest, ACrowdHasRoomForItsNumberOfAgentsOnly) {
    GameObject& g = make("Ground");
    auto& src = g.addComponent<NavMeshSource>();
    src.size = {10, 0.2f, 10};
    addLoaded<NavMeshSurface>(make("Navigation"), R"({"maxAgents": 2})");
    testing_support::LogCapture log;
    auto& a = agent("A", {-2, 0, 0});
    auto& b = agent("B", {0, 0, 0});
    auto& c = agent("C", {2, 0, 0});
    eng().frame();
    const int warnings = log.count(LogLevel::Warning);
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_TRUE(b.isOnNavMesh());
    EXPECT_FALSE(c.isOnNavMesh());
    EXPECT_EQ(warnings, 1);
    // Switching one off frees its slot for the next that asks.
    a.setEnabled(false);
    EXPECT_FALSE(a.isOnNavMesh());
    c.setEnabled(false);
    c.setEnabled(true);
    EXPECT_TRUE(c.isOnNavMesh());
}

// The standing agent at the goal is what the walker means to reach, not something in its
// way: it walks up at full speed to its stopping distance. Agents beside the way are still
// walked around, and several closing on one agent spread round it without overlapping.
TEST_F(NavTest, AnAgentWalksUpToTheAgentItChasesAtFullSpeed) {
    ground(30, 30);
    auto& target = agent("Target", {0, 0, 0}, R"({"radius": 0.35})");
    auto& walker = agent("Walker", {-8, 0, 0}, R"({"radius": 0.45, "speed": 3.5, "acceleration": 12, "stoppingDistance": 1})");
    eng().frame();
    float slowest = 100;
    int frames = 0;
    for (; frames < 60 * 6; ++frames) {
        walker.setDestination(target.transform().position());
        eng().frame();
        const float d = flatDistance(walker.transform().position(), target.transform().position());
        if (walker.remainingDistance() <= walker.stoppingDistance() + 0.05f) break;
        if (d < 3.0f && d > 1.2f) slowest = std::min(slowest, walker.velocity().length());
    }
    EXPECT_GT(slowest, 2.5f) << "the walker slows down on its last metres";
    EXPECT_LT(frames, static_cast<int>(60 * (7.0f / 3.5f + 0.6f))) << "reached in time";
    EXPECT_LT(flatDistance(target.transform().position(), {0, 0, 0}), 0.2f) << "the target is not shoved aside";
}

TEST_F(NavTest, ChasersSpreadRoundTheirTargetWithoutOverlapping) {
    ground(30, 30);
    auto& target = agent("Target", {0, 0, 0}, R"({"radius": 0.45})");
    std::vector<NavMeshAgent*> chasers;
    // More than fit round it: those left behind wait in the second row, none shoves through.
    for (int i = 0; i < 12; ++i)
        chasers.push_back(&agent("Chaser", {-8.0f - static_cast<float>(i % 3), 0, static_cast<float>(i / 3) * 1.5f - 2.0f},
                                 R"({"radius": 0.35, "speed": 2.8, "stoppingDistance": 0.9})"));
    eng().frame();
    float shoved = 0;
    for (int f = 0; f < 60 * 8; ++f) {
        for (NavMeshAgent* c : chasers) c->setDestination(target.transform().position());
        eng().frame();
        shoved = std::max(shoved, flatDistance(target.transform().position(), {0, 0, 0}));
    }
    EXPECT_LT(shoved, 0.3f) << "the chased agent is not pushed about by the crowd";
    int close = 0;
    for (std::size_t i = 0; i < chasers.size(); ++i) {
        const Vec3 p = chasers[i]->transform().position();
        if (flatDistance(p, target.transform().position()) < 1.4f) ++close;
        EXPECT_GT(flatDistance(p, target.transform().position()), 0.7f) << "chaser " << i << " not inside the target";
        for (std::size_t j = i + 1; j < chasers.size(); ++j)
            EXPECT_GT(flatDistance(p, chasers[j]->transform().position()), 0.55f) << "chasers " << i << " and " << j;
    }
    EXPECT_GE(close, 5) << "the first row stands round the target";
}

TEST_F(NavTest, AnAgentStillWalksAroundAnotherStandingInItsWay) {
    ground(30, 30);
    auto& blocker = agent("Blocker", {0, 0, 0}, R"({"radius": 0.5})");
    auto& walker = agent("Walker", {-6, 0, 0.05f}, R"({"radius": 0.45})");
    eng().frame();
    walker.setDestination({6, 0, 0});
    float closest = 100;
    for (int f = 0; f < 60 * 6; ++f) {
        eng().frame();
        closest = std::min(closest, flatDistance(walker.transform().position(), blocker.transform().position()));
    }
    EXPECT_LT(flatDistance(walker.transform().position(), {6, 0, 0}), 0.5f);
    EXPECT_GT(closest, 0.8f) << "walked round, not through";
}

}  // namespace
