/*
 * Ties the life of a StateMachine to its component: awake builds and binds it, enabling may start
 * it, update steps it and disabling stops it. run_.built records that a build was tried, even one
 * that gave no graph, so each method checks run_.graph before using it.
 */
#include "engine/behaviour/GraphOwner.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void GraphOwner::load(const Json& props) {
    std::string name;
    // Before the first build only the name is stored; afterwards a new name replaces the graph at
    // once.
    if (readField(props, "graph", name) && name != graphName) {
        graphName = name;
        if (run_.built) buildGraph();
    }
    readField(props, "startOnEnable", startOnEnable);
    readField(props, "repeat", repeat);
}

Blackboard* GraphOwner::blackboard() const { return getComponent<Blackboard>(); }

void GraphOwner::awake() { buildGraph(); }

void GraphOwner::buildGraph() {
    run_.built = true;
    if (graphName.empty()) return;
    setGraph(StateMachine::load(graphName));
}

void GraphOwner::setGraph(std::unique_ptr<StateMachine> graph) {
    // Stops the old graph while it still exists, so its actions are interrupted before they are
    // destroyed.
    if (run_.graph) run_.graph->stop();
    run_.graph = std::move(graph);
    run_.built = true;
    if (!run_.graph) return;
    Blackboard* bb = blackboard();
    if (!bb) bb = &gameObject().addComponent<Blackboard>();
    // Defaults go in before bind, so the variables exist when the tasks are bound.
    run_.graph->addDefaults(*bb);
    run_.graph->bind(gameObject(), bb);
}

void GraphOwner::onEnable() {
    if (startOnEnable) startBehaviour();
}

void GraphOwner::onDisable() { stopBehaviour(); }

void GraphOwner::startBehaviour() {
    if (!run_.built) buildGraph();
    if (run_.graph && isActiveAndEnabled()) run_.graph->start();
}

void GraphOwner::pauseBehaviour() {
    if (run_.graph) run_.graph->pause();
}

void GraphOwner::stopBehaviour() {
    if (run_.graph) run_.graph->stop();
}

void GraphOwner::update() {
    StateMachine* g = run_.graph.get();
    if (!g) return;
    const StateMachine::Status before = g->status();
    // A finished graph keeps its result until the next update, which resets it. With repeat it
    // also starts in that update, but is first stepped in the one after.
    if (before == StateMachine::Status::Success || before == StateMachine::Status::Failure) {
        g->stop();
        if (repeat) g->start();
        return;
    }
    g->update(Time::deltaTime());
}

}  // namespace engine
