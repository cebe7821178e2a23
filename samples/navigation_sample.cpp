// Navigation sample: a small battle field (ground with two rocks marked as blocked), a
// goblin walking across it, and an enemy that stops and turns itself into an obstacle in
// the goblin's way; the goblin walks round it. Set up, a loop of frames that prints the
// goblin's way, tear down.
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/core/Templates.h"
#include "engine/nav/Navigation.h"
#include "SampleView.h"

int main(int argc, char** argv) {
    using namespace engine;
    registerEngineComponents();
    SampleView view(argc, argv);
    Engine engine(view.config());
    view.attach(engine);
    engine.scenes().openEmpty("Sample");

    // The field as a scene would mark it: 30 x 16 units of ground and two rocks nothing
    // walks through, each drawn as a box; the sun and the camera over it.
    Templates::fromDescription(Json::parse(R"({"name": "Field", "children": [
        {"name": "Ground", "components": [
            {"type": "NavMeshSource", "center": [0, -0.1, 0], "size": [30, 0.2, 16]},
            {"type": "MeshRenderer", "mesh": {"shape": "box", "size": [30, 0.2, 16], "offset": [0, -0.1, 0]},
             "color": "#8a7a50"}]},
        {"name": "Rock", "position": [0, 0, -6], "components": [
            {"type": "NavMeshSource", "size": [3, 2, 3], "blocked": true},
            {"type": "MeshRenderer", "mesh": {"shape": "box", "size": [3, 2, 3]}, "color": "#6b6660"}]},
        {"name": "Rock", "position": [0, 0, 6], "components": [
            {"type": "NavMeshSource", "size": [3, 2, 3], "blocked": true},
            {"type": "MeshRenderer", "mesh": {"shape": "box", "size": [3, 2, 3]}, "color": "#6b6660"}]},
        {"name": "Navigation", "components": [{"type": "NavMeshSurface"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight"}]},
        {"name": "Main Camera", "position": [0, 14, -14], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "orthographicSize": 9}]}]})"));

    // An enemy standing in the gap, not yet an obstacle.
    GameObject& orc = Templates::fromDescription(Json::parse(R"({"name": "OrcWarrior", "components": [
        {"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 0.8, "height": 1.8, "offset": [0, 0.9, 0]},
         "color": "#4f7a3a"}]})"));
    auto& obstacle = orc.addComponent<NavMeshObstacle>();
    obstacle.shape = NavMeshObstacle::Shape::Capsule;
    obstacle.radius = 1.2f;
    obstacle.setEnabled(false);

    GameObject& goblin = Templates::fromDescription(Json::parse(R"({"name": "Goblin", "position": [-13, 0, 0],
        "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "radius": 0.35, "height": 1,
                                                         "offset": [0, 0.5, 0]}, "color": "#a0c050"}]})"));
    auto& agent = goblin.addComponent<NavMeshAgent>();

    engine.frame();  // the mesh is built
    agent.setDestination({13, 0, 0});
    float widest = 0;
    bool throughTheOrc = false;
    for (int frame = 1; frame <= 60 * 12; ++frame) {
        if (frame == 60) obstacle.setEnabled(true);  // the orc plants itself in the way
        engine.frame();
        view.present();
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
    const bool pictured = view.finish();
    return pictured && std::hypot(end.x - 13, end.z) < 0.3 && !throughTheOrc ? 0 : 1;
}
