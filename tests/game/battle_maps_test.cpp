// The three battle maps, loaded headless from the shipped content: each holds its spawn
// places, its hero places, its pool, its skill effects, a camera and a sun, and its
// navigation mesh lets an enemy walk from every spawn place to the hero.
#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DirectionalLight.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/GameSetup.h"
#include "game/creatures/PoolManager.h"
#include "tests/game/GameTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Whether an agent standing at `from` can walk all the way to `to`: both lie on the mesh
// and the path found between them ends on the polygon under `to` (a partial path stops
// at the nearest reachable polygon instead).
bool Walkable(Vec3 from, Vec3 to) {
    engine::NavWorld* world = engine::Navigation::get().world();
    if (!world) return false;
    dtNavMeshQuery& q = world->query();
    dtQueryFilter filter;
    const float extents[3] = {0.3f, 1.0f, 0.3f};
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    dtPolyRef start = 0, end = 0;
    float onA[3], onB[3];
    if (dtStatusFailed(q.findNearestPoly(a, extents, &filter, &start, onA)) || !start) return false;
    if (dtStatusFailed(q.findNearestPoly(b, extents, &filter, &end, onB)) || !end) return false;
    dtPolyRef path[512];
    int count = 0;
    const dtStatus s = q.findPath(start, end, onA, onB, &filter, path, &count, 512);
    return dtStatusSucceed(s) && !dtStatusDetail(s, DT_PARTIAL_RESULT) && count > 0 && path[count - 1] == end;
}

class BattleMaps : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        eng = std::make_unique<engine::Engine>();
    }
    void load(const std::string& scene) {
        eng->scenes().loadNow(scene);
        eng->frames(2);  // the navigation mesh is built on the first frame after the load
    }
    GameObject* find(const std::string& path) { return eng->scenes().find(path); }
    std::unique_ptr<engine::Engine> eng;
};

TEST_P(BattleMaps, HoldsTheNamedObjectsAFightLooksUp) {
    load(GetParam());
    GameObject* generator = find("EnemyGenerator");
    ASSERT_NE(generator, nullptr);
    ASSERT_GE(generator->childCount(), 4u);
    // Distinct places well apart, so that enemies of a wave do not appear on top of each other.
    for (std::size_t i = 0; i < generator->childCount(); ++i)
        for (std::size_t j = i + 1; j < generator->childCount(); ++j) {
            const Vec3 a = generator->child(i)->transform().position(), b = generator->child(j)->transform().position();
            EXPECT_GT(std::hypot(a.x - b.x, a.z - b.z), 3.0f) << generator->child(i)->name() << " / " << generator->child(j)->name();
        }
    GameObject* team = find("Team");
    ASSERT_NE(team, nullptr);
    ASSERT_GE(team->childCount(), 1u);
    GameObject* pool = find("Pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(pool->getComponent<game::PoolManager>(), nullptr);
    EXPECT_EQ(game::PoolManager::instance.get(), pool->getComponent<game::PoolManager>());
    for (const char* effect : {"Hit", "ShieldEffect", "Charge", "HolyHit"}) {
        GameObject* o = find(effect);
        ASSERT_NE(o, nullptr) << effect;
        auto* ps = o->getComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr) << effect;
        EXPECT_FALSE(ps->isPlaying()) << effect << " plays before a skill asks for it";
    }
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_TRUE(engine::Camera::main()->orthographic);
    GameObject* sun = find("Sun");
    EXPECT_TRUE(sun && sun->getComponent<engine::DirectionalLight>());
}

TEST_P(BattleMaps, EverySpawnPlaceReachesTheHeroOnTheNavigationMesh) {
    load(GetParam());
    ASSERT_NE(engine::Navigation::get().world(), nullptr) << "no navigation mesh was built";
    GameObject* generator = find("EnemyGenerator");
    GameObject* hero = find("Team");
    ASSERT_TRUE(generator && hero && hero->childCount() > 0);
    const Vec3 heroAt = hero->child(0)->transform().position();
    for (std::size_t i = 0; i < generator->childCount(); ++i) {
        GameObject* place = generator->child(i);
        EXPECT_TRUE(Walkable(place->transform().position(), heroAt)) << place->name() << " cannot reach the hero";
    }
}

// The whole fight happens in view: every spawn place and the hero place lie inside the
// window, off its very edges, so an enemy is seen from the moment it appears.
TEST_P(BattleMaps, TheCameraShowsEverySpawnPlaceAndTheHero) {
    load(GetParam());
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    GameObject* generator = find("EnemyGenerator");
    GameObject* team = find("Team");
    ASSERT_TRUE(generator && team && team->childCount() > 0);
    std::vector<GameObject*> places{team->child(0)};
    for (std::size_t i = 0; i < generator->childCount(); ++i) places.push_back(generator->child(i));
    for (GameObject* place : places) {
        const Vec3 v = cam->worldToViewportPoint(place->transform().position());
        EXPECT_TRUE(v.x > 0.04f && v.x < 0.96f && v.y > 0.04f && v.y < 0.9f) << place->name() << " at " << v.x << ", " << v.y;
    }
}

INSTANTIATE_TEST_SUITE_P(AllMaps, BattleMaps, ::testing::Values("FightMapDesert", "FightMapForest", "FightMapIceMap"),
                         [](const ::testing::TestParamInfo<const char*>& map) { return std::string(map.param); });

// The reachability check itself: a place walled in by scenery is found out, one outside the
// walls is not, and a place off the ground has no path at all.
TEST(BattleMapReachability, AWalledInPlaceIsReportedUnreachable) {
    game::registerComponents();
    gametest::TempContent dir;
    dir.write("Scenes/Walled.json", R"({"objects":[
        {"name":"Ground","components":[{"type":"NavMeshSurface","agentRadius":0.35,"boxes":[
            {"center":[0,-0.1,0],"size":[20,0.2,20]},
            {"center":[5,0.5,3.5],"size":[4,1,0.6],"blocked":true},
            {"center":[5,0.5,6.5],"size":[4,1,0.6],"blocked":true},
            {"center":[3.3,0.5,5],"size":[0.6,1,3.6],"blocked":true},
            {"center":[6.7,0.5,5],"size":[0.6,1,3.6],"blocked":true}]}]}]})");
    engine::EngineConfig config;
    config.resourceRoots = {dir.root()};
    engine::Engine eng(config);
    eng.scenes().loadNow("Walled");
    eng.frames(2);
    const Vec3 hero{0, 0, -5};
    EXPECT_TRUE(Walkable({-5, 0, 5}, hero));
    EXPECT_FALSE(Walkable({5, 0, 5}, hero));
    EXPECT_FALSE(Walkable({30, 0, 30}, hero));
}

}  // namespace
