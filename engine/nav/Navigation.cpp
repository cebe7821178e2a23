/*
 * Runs navigation for the engine: components register here, and the frame hook calls step. A
 * change to surfaces or sources only sets dirty_, so several changes in one frame cost a single
 * rebuild. rebuild replaces the whole NavWorld, detaching agents and obstacles from the old one
 * and attaching them to the new one. The lists hold plain pointers, so components must remove
 * themselves before they die.
 */
#include "engine/nav/Navigation.h"

#include <DetourNavMeshQuery.h>
#include <DetourCrowd.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

Navigation::Navigation() {
    agents_.reserve(128);
    obstacles_.reserve(64);
}

Navigation::~Navigation() {
    if (hook_ && Engine::exists()) Engine::get().removeHook(hook_);
    detachAll();
}

Navigation& Navigation::get() {
    Engine& e = Engine::get();
    if (auto* n = e.service<Navigation>()) return *n;
    Navigation& n = e.setService(std::make_unique<Navigation>());
    // The hook looks the service up on each call instead of capturing a pointer, so it does
    // nothing once the service is gone.
    n.hook_ = e.addHook(FramePhase::Input, [] {
        if (Navigation* nav = Navigation::find()) nav->step(Time::deltaTime());
    });
    return n;
}

Navigation* Navigation::find() { return Engine::exists() ? Engine::get().service<Navigation>() : nullptr; }

void Navigation::addSurface(NavMeshSurface& s) {
    surfaces_.push_back(&s);
    dirty_ = true;
}
void Navigation::removeSurface(NavMeshSurface& s) {
    std::erase(surfaces_, &s);
    dirty_ = true;
}
void Navigation::addSource(NavMeshSource& s) {
    sources_.push_back(&s);
    dirty_ = true;
}
void Navigation::removeSource(NavMeshSource& s) {
    std::erase(sources_, &s);
    dirty_ = true;
}

void Navigation::addAgent(NavMeshAgent& a) {
    agents_.push_back(&a);
    // With a rebuild pending, attaching now would be wasted work: rebuild attaches the whole list
    // to the new world.
    if (world_ && !dirty_) a.attach(*world_);
}

void Navigation::removeAgent(NavMeshAgent& a) {
    a.detach(world_.get());
    std::erase(agents_, &a);
}

void Navigation::addObstacle(NavMeshObstacle& o) {
    obstacles_.push_back(&o);
    if (world_ && !dirty_) o.attach(*world_);
}

void Navigation::removeObstacle(NavMeshObstacle& o) {
    o.detach(world_.get());
    std::erase(obstacles_, &o);
}

// With several surfaces registered, the one added first supplies the settings and boxes.
const NavMeshSurface* Navigation::surface() const { return surfaces_.empty() ? nullptr : surfaces_.front(); }

Vec3 Navigation::destinationSearch() const {
    const NavMeshSurface* s = surface();
    return s ? s->destinationSearch : Vec3{2, 3, 2};
}

void Navigation::detachAll() {
    for (NavMeshAgent* a : agents_) a->detach(world_.get());
    // Obstacles get null because the whole tile cache is about to go; they just forget their refs,
    // with no removal requests queued.
    for (NavMeshObstacle* o : obstacles_) o->detach(nullptr);
}

void Navigation::attachAll() {
    if (!world_) return;
    for (NavMeshObstacle* o : obstacles_) o->attach(*world_);
    // Obstacles are carved before the agents attach, so agents start on the mesh as it will be
    // used.
    world_->updateObstacles(0);
    for (NavMeshAgent* a : agents_) a->attach(*world_);
}

bool Navigation::rebuild() {
    // Cleared before the build, so a scene that yields no mesh is not rebuilt in each step but
    // waits for the next change.
    dirty_ = false;
    // Must come before the reset, while the agents can still be detached from the old world.
    detachAll();
    world_.reset();
    const NavMeshSurface* s = surface();
    if (!s) return false;
    std::vector<NavBox> boxes;
    const Mat4 surfaceToWorld = s->transform().localToWorld();
    for (const auto& b : s->boxes) boxes.push_back(NavBox{surfaceToWorld, b.center, b.size, b.blocked});
    for (const NavMeshSource* src : sources_) boxes.push_back(src->box());
    world_ = NavWorld::build(boxes, s->settings);
    attachAll();
    return world_ != nullptr;
}

bool Navigation::samplePosition(Vec3 position, Vec3 halfExtents, Vec3& nearest) const {
    if (!world_) return false;
    const float p[3] = {position.x, position.y, position.z};
    const float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float out[3];
    // Detour reports success even when no polygon lies in range, leaving ref at 0, so both are
    // checked. On failure nearest is not touched.
    if (dtStatusFailed(world_->query().findNearestPoly(p, e, &filter, &ref, out)) || !ref) return false;
    nearest = {out[0], out[1], out[2]};
    return true;
}

void Navigation::step(float dt) {
    if (dirty_) rebuild();
    if (!world_) return;
    // Obstacles are synced and carved before the agents' part of the step, so beforeStep and the
    // crowd work on the updated mesh.
    for (std::size_t i = 0; i < obstacles_.size(); ++i) obstacles_[i]->sync(*world_);
    world_->updateObstacles(dt);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->beforeStep(*world_);
    // At zero frame time the crowd stands still, while obstacle changes and the agents' own calls
    // still go through.
    if (dt > 0) world_->crowd().update(dt, nullptr);
    for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->afterStep(*world_, dt);
}

}  // namespace engine
