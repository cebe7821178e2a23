// Cost of one navigation step on a battle-sized map: 60 x 60 units of ground with rocks
// and two carved obstacles, 25 agents chasing a target that circles the middle and asking
// for a new destination every frame it moves (as the chasing behaviour task does). The
// goal is below 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"

namespace {

using namespace engine;

struct Battlefield {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<NavMeshAgent*> chasers;
    GameObject* target = nullptr;
    float angle = 0;

    Battlefield() {
        engine->scenes().openEmpty("Bench");
        GameObject& ground = GameObject::create("Ground");
        auto& g = ground.addComponent<NavMeshSource>();
        g.center = {0, -0.1f, 0};
        g.size = {60, 0.2f, 60};
        // Rocks scattered over the field.
        const Vec3 rocks[] = {{-18, 0, -12}, {-6, 0, 15}, {12, 0, -20}, {20, 0, 8},
                              {-22, 0, 20}, {3, 0, -5},  {-10, 0, -24}, {16, 0, 22}};
        for (Vec3 r : rocks) {
            GameObject& rock = GameObject::create("Rock");
            rock.transform().setPosition(r);
            rock.transform().setEulerAngles({0, r.x * 7, 0});
            auto& s = rock.addComponent<NavMeshSource>();
            s.size = {3, 2, 4};
            s.blocked = true;
        }
        for (Vec3 at : {Vec3{8, 0, 0}, Vec3{-8, 0, 4}}) {
            GameObject& standing = GameObject::create("StandingEnemy");
            standing.transform().setPosition(at);
            auto& o = standing.addComponent<NavMeshObstacle>();
            o.shape = NavMeshObstacle::Shape::Capsule;
            o.radius = 0.6f;
        }
        GameObject::create("Navigation").addComponent<NavMeshSurface>();
        target = &GameObject::create("Hero");
        for (int i = 0; i < 25; ++i) {
            GameObject& o = GameObject::create("Goblin");
            const float a = static_cast<float>(i) * 0.2513f;
            o.transform().setPosition({std::cos(a) * 27, 0, std::sin(a) * 27});
            auto& agent = o.addComponent<NavMeshAgent>();
            agent.setRadius(0.4f);
            agent.setStoppingDistance(1.0f);
            chasers.push_back(&agent);
        }
        engine->frame();  // builds the mesh and places everyone
    }

    void frame() {
        angle += 0.6f * Time::deltaTime() / 10;  // the hero walks a circle of radius 10
        const Vec3 p{std::cos(angle * 10) * 10, 0, std::sin(angle * 10) * 10};
        target->transform().setPosition(p);
        for (NavMeshAgent* a : chasers)
            if (a->isOnNavMesh()) a->setDestination(p);
        engine->frame();
    }
};

void BM_NavChase25(benchmark::State& state) {
    Log::setEchoToStderr(false);
    Battlefield field;
    for (int i = 0; i < 120; ++i) field.frame();  // everyone on the way
    for (auto _ : state) field.frame();
    int onMesh = 0;
    for (NavMeshAgent* a : field.chasers) onMesh += a->isOnNavMesh();
    state.counters["agents_on_mesh"] = onMesh;
    Log::setEchoToStderr(true);
}
BENCHMARK(BM_NavChase25)->Unit(benchmark::kMicrosecond);

// Building the battle map's mesh when its scene loads.
void BM_NavBuildBattleMap(benchmark::State& state) {
    Log::setEchoToStderr(false);
    Battlefield field;
    for (auto _ : state) benchmark::DoNotOptimize(Navigation::get().rebuild());
    Log::setEchoToStderr(true);
}
BENCHMARK(BM_NavBuildBattleMap)->Unit(benchmark::kMillisecond);

}  // namespace
