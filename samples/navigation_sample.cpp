// Navigation sample: a small battle field (ground with two rocks marked as blocked), a
// goblin walking across it, and an enemy that stops and turns itself into an obstacle in
// the goblin's way; the goblin walks round it. Set up, a loop of frames that prints the
// goblin's way, tear down.
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/Navigation.h"

int main() {
    using namespace engine;
    registerEngineComponents();
    Engine engine;
    engine.scenes().openEmpty("Sample");

    // The field: 30 x 16 units of ground and two rocks nothing walks through.
    GameObject& ground = GameObject::create("Ground");
    auto& g = ground.addComponent<NavMeshSource>();
    g.center = {0, -0.1f, 0};
    g.size = {30, 0.2f, 16};
    for (float z : {-6.0f, 6.0f}) {
        GameObject& rock = GameObject::create("Rock");
        rock.transform().setPosition({0, 0, z});
        auto& r = rock.addComponent<NavMeshSource>();
        r.size = {3, 2, 3};
        r.blocked = true;
    }
    GameObject::create("Navigation").addComponent<NavMeshSurface>();

    // An enemy standing in the gap, not yet an obstacle.
    GameObject& standing = GameObject::create("OrcWarrior");
    auto& obstacle = standing.addComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::Capsule;
    obstacle.radius = 1.2f;
    obstacle.setEnabled(false);

    GameObject& goblin = GameObject::create("Goblin");
    goblin.transform().setPosition({-13, 0, 0});
    auto& agent = goblin.addComponent<NavMeshAgent>();

    engine.frame();  // the mesh is built
    agent.setDestination({13, 0, 0});
    float widest = 0;
    bool throughTheOrc = false;
    for (int frame = 1; frame <= 60 * 12; ++frame) {
        if (frame == 60) obstacle.setEnabled(true);  // the orc plants itself in the way
        engine.frame();
        const Vec3 p = goblin.transform().position();
        widest = std::max(widest, std::fabs(p.z));
        throughTheOrc = throughTheOrc || std::hypot(p.x, p.z) < 1.2f;
        if (frame % 60 == 0)
            std::printf("t %4.1f s  goblin (%6.2f, %5.2f)  left %5.2f  speed %4.2f%s\n", frame / 60.0, p.x, p.z,
                        agent.remainingDistance(), agent.velocity().length(), obstacle.isCarved() ? "  [orc carved]" : "");
    }
    const Vec3 end = goblin.transform().position();
    std::printf("arrived %s, widest detour %.2f, through the orc: %s\n",
                std::hypot(end.x - 13, end.z) < 0.3 ? "yes" : "no", widest, throughTheOrc ? "yes" : "no");
    return std::hypot(end.x - 13, end.z) < 0.3 && !throughTheOrc ? 0 : 1;
}
