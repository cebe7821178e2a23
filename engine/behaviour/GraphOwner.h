// Runs a behaviour graph on its object: the graph file named by "graph" is built for this
// object when it wakes, bound to the object's Blackboard (added when missing, and given
// the graph's variable defaults), and stepped every frame while running.
//
//   { "type": "GraphOwner", "graph": "Goblin", "startOnEnable": false, "repeat": false }
//
// startBehaviour starts the graph (or resumes it when paused; a running graph goes on),
// pauseBehaviour holds it where it is, stopBehaviour ends it. Deactivating the object stops
// the graph; with startOnEnable it starts again from the top when the object is
// activated. A graph that finishes stops, or with "repeat" starts over the next frame.
#pragma once

#include <memory>
#include <string>

#include "engine/behaviour/StateMachine.h"
#include "engine/core/Component.h"

namespace engine {

class Blackboard;

class GraphOwner : public Component {
public:
    std::string graphName;
    bool startOnEnable = false;
    bool repeat = false;

    void load(const Json& props) override;

    void startBehaviour();
    void pauseBehaviour();
    void stopBehaviour();
    bool isRunning() const { return run_.graph && run_.graph->isRunning(); }
    bool isPaused() const { return run_.graph && run_.graph->isPaused(); }

    StateMachine* graph() const { return run_.graph.get(); }
    Blackboard* blackboard() const;
    // Replaces the graph (built by code, or from another description) and binds it.
    void setGraph(std::unique_ptr<StateMachine> graph);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::unique_ptr<StateMachine> graph;
        bool built = false;
    };
    void buildGraph();
    Run run_;
};

}  // namespace engine
