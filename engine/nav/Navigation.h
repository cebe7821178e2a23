// The navigation service of the running engine: it keeps the scene's surfaces, sources,
// agents and obstacles, builds the navigation mesh when they change, and once per frame
// (in the input phase, before the updates) carves obstacle changes, steps the crowd and
// writes the agents' movement into their transforms.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavWorld.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;
class NavMeshSurface;

class Navigation {
public:
    Navigation();
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // The service of the running engine, made (and hooked into the frame) on first use.
    static Navigation& get();
    static Navigation* find();

    void addSurface(NavMeshSurface& s);
    void removeSurface(NavMeshSurface& s);
    void addSource(NavMeshSource& s);
    void removeSource(NavMeshSource& s);
    void addAgent(NavMeshAgent& a);
    void removeAgent(NavMeshAgent& a);
    void addObstacle(NavMeshObstacle& o);
    void removeObstacle(NavMeshObstacle& o);

    // Builds the mesh again at the next step.
    void markDirty() { dirty_ = true; }
    // Builds the mesh now from the enabled surface and sources; false when there is none.
    bool rebuild();
    // The current mesh, crowd and query, or nullptr when the scene has none.
    NavWorld* world() { return world_.get(); }
    const NavMeshSurface* surface() const;
    Vec3 destinationSearch() const;

    // The point of the mesh nearest to `position` within `halfExtents`, if any.
    bool samplePosition(Vec3 position, Vec3 halfExtents, Vec3& nearest) const;

    // One navigation step (the frame hook passes the scaled frame time).
    void step(float dt);

    std::size_t agentCount() const { return agents_.size(); }

private:
    void detachAll();
    void attachAll();

    std::unique_ptr<NavWorld> world_;
    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshSource*> sources_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
    bool dirty_ = false;
    int hook_ = 0;
};

}  // namespace engine
