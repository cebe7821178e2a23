// Behaviour sample: an orc whose graph waits, chases the hero, strikes three times with a
// pause between blows, and then gives up; the hero walks away now and then. Set up, a loop
// of frames that prints the graph's state and the blackboard, tear down.
#include <cstdio>
#include <string>

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/StateMachine.h"
#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

// The orc's states. Each visit to Strike adds 1 to Hits: at 1 and 2 the finished strike leads back
// to Chase, at 3 the way to Done is open. "Character" is not among the variables here; main puts
// it on the blackboard before it builds the graph.
const char* kGraph = R"({
  "variables": {"Hits": 0, "WaitTime": 0.6},
  "start": "Idle",
  "states": [
    {"name": "Idle", "actions": [{"type": "Wait", "waitTime": 0.5}], "transitions": [{"to": "Chase"}]},
    {"name": "Chase", "actions": [{"type": "MoveToGameObject", "target": {"bind": "Character"}, "keepDistance": 0.3}],
     "transitions": [{"to": "Strike", "on": "success"}]},
    {"name": "Strike", "actions": [{"type": "SetInt", "target": {"bind": "Hits"}, "value": 1, "operation": "add"},
                                   {"type": "Wait", "waitTime": {"bind": "WaitTime"}}],
     "transitions": [{"to": "Done", "conditions": [{"type": "CompareInt", "a": {"bind": "Hits"}, "op": ">=", "b": 3}]},
                     {"to": "Chase", "on": "finish"}]},
    {"name": "Done", "actions": [{"type": "Log", "message": "The orc gives up."}], "final": true}
  ]})";

}  // namespace

int main() {
    using namespace engine;
    registerEngineComponents();
    Engine engine;
    engine.scenes().openEmpty("Sample");

    GameObject& ground = GameObject::create("Ground");
    auto& g = ground.addComponent<NavMeshSource>();
    // Centre -0.1 and height 0.2 put the top of the ground at 0, the height at which the hero and
    // the orc stand.
    g.center = {0, -0.1f, 0};
    g.size = {30, 0.2f, 30};
    GameObject::create("Navigation").addComponent<NavMeshSurface>();
    GameObject& hero = GameObject::create("Hero");
    hero.transform().setPosition({4, 0, 0});

    GameObject& orc = GameObject::create("OrcWarrior");
    orc.transform().setPosition({-8, 0, -3});
    orc.addComponent<NavMeshAgent>().setStoppingDistance(1.0f);
    Blackboard& bb = orc.addComponent<Blackboard>();
    bb.set("Character", Handle<GameObject>(&hero));
    GraphOwner& owner = orc.addComponent<GraphOwner>();
    owner.setGraph(StateMachine::build(Json::parse(kGraph), "sample graph"));

    engine.frame();  // the mesh is built
    // Started only after that first frame, so the chase has a mesh to find its way on.
    owner.startBehaviour();
    std::string last;
    // Ends with the graph, or after 720 frames, 12 seconds at 60 a second, so an orc that never
    // reaches the hero cannot hang the sample.
    for (int frame = 1; frame <= 60 * 12 && owner.graph()->status() == StateMachine::Status::Running; ++frame) {
        // Moves at frames 150, 300, 450 and 600 at the latest, which takes the hero to z 12 at
        // most, still on ground that reaches to 15.
        if (frame % 150 == 0) hero.transform().setPosition(hero.transform().position() + Vec3{0, 0, 3});
        engine.frame();
        const std::string now(owner.graph()->currentStateName());
        // Prints on a change of state only; `last` starts empty, so the first state is printed
        // too.
        if (now != last)
            std::printf("t %5.2f s  %-7s hits %d  distance to hero %.2f\n", frame / 60.0, now.c_str(),
                        bb.get<int>("Hits"),
                        distance(orc.transform().position(), hero.transform().position()));
        last = now;
    }
    // Judged by the blows and not by the final state: two or four would fail alike.
    return bb.get<int>("Hits") == 3 ? 0 : 1;
}
