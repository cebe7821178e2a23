/*
 * Keeps one slot of a Detour crowd in step with its object's transform. beforeStep handles what
 * changed since the last step: it places the agent, teleports it or sends a goal that was held
 * back. afterStep then copies the crowd's position, and the heading if wanted, into the transform.
 * run_.written remembers that position, which is how the next beforeStep tells an outside move
 * from the agent's own. Goals enter through setDestination and reach the crowd through submit,
 * which bends the current path or requests a new one. An index below zero means off the mesh, and
 * crowd lookups need a valid one.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"

namespace engine {
namespace {

// A transform no further than this from the position last written still counts as unmoved.
constexpr float kTeleportDistance = 1e-3f;
constexpr float kAdjustDistance = 1.0f;   // destination moves shorter than this bend the path
constexpr float kDeferDistance = 1.5f;    // ... or wait for the path being computed
// The last stretch to an agent standing at the goal, beyond the stopping distance and both
// radii, that is walked straight: avoiding or keeping apart from the very agent being walked
// up to would brake the walker to a crawl on its last metre.
constexpr float kClosingStretch = 1.5f;
constexpr float kAtGoalSlack = 0.25f;     // an agent this far outside its radius still stands at the goal
constexpr float kInTheWay = 0.2f;         // clearance beside the straight line to the goal

// True from the moment a target is requested until its path is found or fails; an agent with no
// target is not pending either.
bool isPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

Vec3 toVec(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

void NavMeshAgent::load(const Json& props) {
    readField(props, "speed", speed_);
    readField(props, "acceleration", acceleration_);
    readField(props, "angularSpeed", angularSpeed_);
    readField(props, "stoppingDistance", stoppingDistance_);
    readField(props, "radius", radius_);
    readField(props, "height", height_);
    readField(props, "updateRotation", updateRotation);
    readField(props, "avoidance", avoidance_);
    speed_ = std::max(0.0f, speed_);
    acceleration_ = std::max(0.0f, acceleration_);
    radius_ = std::max(0.05f, radius_);
    height_ = std::max(0.1f, height_);
    // Has no effect while the agent is off the mesh; place passes the loaded values on when it
    // joins the crowd.
    applyParameters();
}

void NavMeshAgent::setSpeed(float v) {
    speed_ = std::max(0.0f, v);
    applyParameters();
}

void NavMeshAgent::setAcceleration(float v) {
    acceleration_ = std::max(0.0f, v);
    applyParameters();
}

void NavMeshAgent::setRadius(float v) {
    radius_ = std::max(0.05f, v);
    applyParameters();
}

void NavMeshAgent::onEnable() { Navigation::get().addAgent(*this); }

void NavMeshAgent::onDisable() {
    if (Navigation* n = Navigation::find()) n->removeAgent(*this);
}

// Starts from the slot's current parameters and overwrites the ones this class controls. It must
// run again whenever speed, size, arrived or closing changes, because the crowd works from its own
// copy.
void NavMeshAgent::applyParameters() {
    if (!run_.world || run_.index < 0) return;
    dtCrowd& crowd = run_.world->crowd();
    dtCrowdAgentParams p = crowd.getAgent(run_.index)->params;
    // The crowd is set up for a largest radius, so a bigger agent is entered at that limit while
    // radius() still reports the wanted value.
    p.radius = std::min(radius_, run_.world->settings().maxAgentRadius);
    p.height = height_;
    p.maxAcceleration = acceleration_;
    // An arrived agent keeps its target and path but may not move; clearing arrived and applying
    // again gives it its speed back.
    p.maxSpeed = run_.arrived ? 0.0f : speed_;
    // Both ranges grow with the capped radius: 0.5 looks 6 units around for neighbours and walls,
    // and 15 units ahead for shortcuts.
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.separationWeight = 2.0f;
    // Overlaps are still resolved while closing in, so nobody walks into another.
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    (avoidance_ && !run_.closing ? DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION : 0);
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = 0;
    crowd.updateAgentParameters(run_.index, &p);
}

// Snaps the position to the nearest polygon, adds a crowd agent there and moves the object onto
// it. On failure the transform and run_ stay as they were, so callers that replace a slot must
// first remove the old one and set the index to -1.
bool NavMeshAgent::place(NavWorld& world, Vec3 position) {
    const float pos[3] = {position.x, position.y, position.z};
    const float horizontal = std::max(1.0f, radius_ * 2.0f);
    // These are half extents: with radius 0.5 and height 2 the search reaches 1 unit to each side
    // and 2 units up and down.
    const float ext[3] = {horizontal, height_, horizontal};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtQueryFilter* filter = world.crowd().getFilter(0);
    if (dtStatusFailed(world.query().findNearestPoly(pos, ext, filter, &ref, nearest)) || !ref) return false;
    dtCrowdAgentParams p;
    // Fields not set below, such as the update flags, start at zero until applyParameters fills
    // them in.
    std::fill(reinterpret_cast<char*>(&p), reinterpret_cast<char*>(&p) + sizeof(p), 0);
    p.radius = std::min(radius_, world.settings().maxAgentRadius);
    p.height = height_;
    p.maxSpeed = speed_;
    p.maxAcceleration = acceleration_;
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    const int index = world.crowd().addAgent(nearest, &p);
    if (index < 0) {
        Log::warning("Navigation: the crowd is full (" + std::to_string(world.settings().maxAgents) + " agents); " +
                     gameObject().path() + " stays off the mesh");
        return false;
    }
    run_.world = &world;
    run_.index = index;
    run_.arrived = false;
    run_.closing = false;
    applyParameters();
    transform().setPosition(toVec(nearest));
    // Read back from the transform rather than copied from `nearest`, so a rounding difference in
    // the transform is not taken for an outside move on the next step.
    run_.written = transform().position();
    return true;
}

void NavMeshAgent::attach(NavWorld& world) {
    run_.world = &world;
    if (run_.index >= 0) return;
    const Vec3 at = transform().position();
    // Noting the attempt even when it fails keeps beforeStep from repeating the search each frame
    // for an object that stands still.
    run_.triedOnce = true;
    run_.lastTried = at;
    place(world, at);
}

// With a null world the slot is only forgotten, not removed from a crowd. Clearing triedOnce lets
// the next attach or step try the same spot again.
void NavMeshAgent::detach(NavWorld* world) {
    if (world && run_.index >= 0) world->crowd().removeAgent(run_.index);
    run_.index = -1;
    run_.world = nullptr;
    run_.hasDestination = false;
    run_.deferred = false;
    run_.arrived = false;
    run_.closing = false;
    run_.triedOnce = false;
}

void NavMeshAgent::beforeStep(NavWorld& world) {
    run_.world = &world;
    const Vec3 at = transform().position();
    if (run_.index < 0) {
        // Off the mesh: try again once the object has been moved somewhere else.
        if (!run_.triedOnce || (at - run_.lastTried).sqrLength() > kTeleportDistance * kTeleportDistance) {
            run_.triedOnce = true;
            run_.lastTried = at;
            place(world, at);
        }
        return;
    }
    // The transform still holds what was last written unless something else moved it, so a
    // difference here means a teleport.
    if ((at - run_.written).sqrLength() > kTeleportDistance * kTeleportDistance) {
        // Moved from outside: take it out of the crowd and put it back, keeping its goal.
        const bool hadDestination = run_.hasDestination;
        const Vec3 goal = run_.destination;
        world.crowd().removeAgent(run_.index);
        run_.index = -1;
        run_.deferred = false;
        // The goal is cleared first and restored only after a successful placement, so an agent
        // that lands off the mesh is left without a destination.
        run_.hasDestination = false;
        run_.lastTried = at;
        if (place(world, at) && hadDestination) {
            run_.hasDestination = true;
            run_.destination = goal;
            submit();
        }
        return;
    }
    // The earlier search has ended, whether it found a path or not, so the newest held-back
    // destination can go out now.
    if (run_.deferred && !isPending(world.crowd().getAgent(run_.index)->targetState)) {
        run_.deferred = false;
        submit();
    }
    const bool closing = avoidance_ && closingOnAgentAtGoal(world);
    // Parameters are pushed only when the answer changes, not every frame.
    if (closing != run_.closing) {
        run_.closing = closing;
        applyParameters();
    }
}

// Decides whether avoidance and separation may be switched off for the final approach. The goal
// must lie straight ahead, another agent must stand on it, and nobody else may be in the lane
// between.
bool NavMeshAgent::closingOnAgentAtGoal(const NavWorld& world) const {
    if (!run_.hasDestination || run_.arrived) return false;
    dtCrowd& crowd = world.crowd();
    const dtCrowdAgent* self = crowd.getAgent(run_.index);
    const float ownRadius = self->params.radius;
    const float gx = run_.destination.x - self->npos[0], gz = run_.destination.z - self->npos[2];
    const float toGoal = std::sqrt(gx * gx + gz * gz);
    // Only a straight last stretch: round a corner the others are still walked around.
    if (self->ncorners != 1 || !(self->cornerFlags[0] & DT_STRAIGHTPATH_END)) return false;
    // An early way out before the scan: it uses the largest radius an agent can have, so it never
    // rejects a case the exact test further down would accept.
    const float reach = stoppingDistance_ + ownRadius + world.settings().maxAgentRadius + kClosingStretch;
    if (toGoal > reach) return false;
    int occupant = -1;
    for (int i = 0; i < crowd.getAgentCount() && occupant < 0; ++i) {
        const dtCrowdAgent* other = crowd.getAgent(i);
        if (i == run_.index || !other->active) continue;
        const float ox = other->npos[0] - run_.destination.x, oz = other->npos[2] - run_.destination.z;
        // An agent of radius 0.5 counts as standing at the goal up to 0.75 from it, measured on
        // the ground plane.
        const float atGoal = other->params.radius + kAtGoalSlack;
        if (ox * ox + oz * oz <= atGoal * atGoal) occupant = i;
    }
    if (occupant < 0 || toGoal < 1e-4f) return false;
    // The same limit with the occupant's real radius: no stopping distance and two radii of 0.5
    // give 2.5 units.
    if (toGoal > stoppingDistance_ + ownRadius + crowd.getAgent(occupant)->params.radius + kClosingStretch) return false;
    // Anyone else between here and the goal is still walked around (or waited behind), so
    // that a crowd closing on one agent does not shove its front row into it.
    const float dx = gx / toGoal, dz = gz / toGoal;
    for (int n = 0; n < self->nneis; ++n) {
        const int j = self->neis[n].idx;
        const dtCrowdAgent* other = crowd.getAgent(j);
        if (j == occupant || !other->active) continue;
        const float rx = other->npos[0] - self->npos[0], rz = other->npos[2] - self->npos[2];
        // With (dx, dz) of unit length, the dot product is the distance towards the goal and the
        // cross product the distance to the side. For a goal 2 units ahead and radii of 0.5, a
        // neighbour 1 ahead and 0.9 aside is in the way, as 0.9 is below 1.2.
        const float along = rx * dx + rz * dz;
        const float across = std::fabs(rx * dz - rz * dx);
        if (along > 0 && along < toGoal && across < ownRadius + other->params.radius + kInTheWay) return false;
    }
    return true;
}

void NavMeshAgent::afterStep(NavWorld& world, float dt) {
    if (run_.index < 0) return;
    dtCrowdAgent* ag = world.crowd().getEditableAgent(run_.index);
    if (!ag || !ag->active) return;
    // A pending path is skipped because its length does not yet describe the way to the new goal.
    // With a stopping distance of zero the agent is never marked as arrived and the crowd alone
    // brings it to rest.
    if (run_.hasDestination && !run_.arrived && stoppingDistance_ > 0 && !pathPending() &&
        pathLength() <= stoppingDistance_) {
        // Close enough: hold still here, keeping the path (and its remaining distance).
        run_.arrived = true;
        applyParameters();
        // A top speed of zero alone would let the agent brake over several frames and slide past
        // the stopping point, so its velocities are cleared as well.
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
    transform().setPosition(toVec(ag->npos));
    run_.written = transform().position();
    if (updateRotation && dt > 0) {
        const Vec3 flat{ag->vel[0], 0, ag->vel[2]};
        // This is 0.05 squared: below that speed the direction is too unsteady to face, so the
        // object keeps its heading.
        if (flat.sqrLength() > 0.0025f) {
            const Quat desired = Quat::lookRotation(flat);
            // The turn is limited per step: 120 degrees per second over 0.02 s allows 2.4 degrees.
            transform().setRotation(rotateTowards(transform().rotation(), desired, angularSpeed_ * dt));
        }
    }
}

bool NavMeshAgent::setDestination(Vec3 target) {
    if (run_.index < 0 || !run_.world) return false;
    Vec3 onMesh;
    // The target is mapped onto the mesh before any state changes, so a refused target leaves the
    // old destination and path in force.
    if (!Navigation::get().samplePosition(target, Navigation::get().destinationSearch(), onMesh)) return false;
    run_.destination = onMesh;
    run_.hasDestination = true;
    if (run_.arrived) {
        run_.arrived = false;
        applyParameters();
    }
    const dtCrowdAgent* ag = run_.world->crowd().getAgent(run_.index);
    // A new request would restart the search, and a goal that shifts every frame could keep the
    // path from ever being ready. The distance is taken from the target last requested, so small
    // shifts add up and at 1.5 units a new request goes out anyway.
    if (isPending(ag->targetState) && (onMesh - toVec(ag->targetPos)).length() < kDeferDistance) {
        run_.deferred = true;  // sent once the path being computed is there
        return true;
    }
    submit();
    return true;
}

// Sends run_.destination to the crowd, so the agent must be on the mesh and the destination set
// before the call.
void NavMeshAgent::submit() {
    NavWorld& w = *run_.world;
    dtCrowdAgent* ag = w.crowd().getEditableAgent(run_.index);
    const dtQueryFilter* filter = w.crowd().getFilter(0);
    const float goal[3] = {run_.destination.x, run_.destination.y, run_.destination.z};
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0 &&
        (run_.destination - toVec(ag->corridor.getTarget())).length() < kAdjustDistance) {
        // A small move of the goal (a chased target stepping on): bend the end of the path.
        if (ag->corridor.moveTargetPosition(goal, &w.query(), filter) &&
            (run_.destination - toVec(ag->corridor.getTarget())).length() < 0.3f) {
            // The crowd keeps its own record of the target beside the corridor, and the two have
            // to agree after the path is bent.
            ag->targetRef = ag->corridor.getLastPoly();
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            return;
        }
    }
    const float ext[3] = {0.5f, 1.0f, 0.5f};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(w.query().findNearestPoly(goal, ext, filter, &ref, nearest)) || !ref) {
        // With no polygon near the goal nothing is requested, and the agent counts as having no
        // destination.
        run_.hasDestination = false;
        return;
    }
    w.crowd().requestMoveTarget(run_.index, ref, nearest);
}

Vec3 NavMeshAgent::destination() const { return run_.hasDestination ? run_.destination : transform().position(); }

void NavMeshAgent::resetPath() {
    run_.hasDestination = false;
    run_.deferred = false;
    if (run_.index < 0 || !run_.world) return;
    run_.world->crowd().resetMoveTarget(run_.index);
    // An arrived agent has a top speed of zero in the crowd, which must be undone or it could not
    // walk to its next goal.
    if (run_.arrived) {
        run_.arrived = false;
        applyParameters();
    }
}

// Unlike moving the transform, this drops the destination. If the placement fails the agent stays
// off the mesh, and the next beforeStep tries the object's own position when that differs from the
// one asked for here.
bool NavMeshAgent::warp(Vec3 position) {
    if (!run_.world) return false;
    if (run_.index >= 0) run_.world->crowd().removeAgent(run_.index);
    run_.index = -1;
    run_.hasDestination = false;
    run_.deferred = false;
    run_.lastTried = position;
    run_.triedOnce = true;
    return place(*run_.world, position);
}

bool NavMeshAgent::isOnNavMesh() const {
    if (run_.index < 0 || !run_.world) return false;
    const dtCrowdAgent* ag = run_.world->crowd().getAgent(run_.index);
    return ag && ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::pathPending() const {
    if (run_.index < 0 || !run_.world || !run_.hasDestination) return false;
    // A held-back destination counts as pending even in the moment after the earlier search has
    // ended and before beforeStep sends it.
    return run_.deferred || isPending(run_.world->crowd().getAgent(run_.index)->targetState);
}

bool NavMeshAgent::hasPath() const {
    if (run_.index < 0 || !run_.world || !run_.hasDestination) return false;
    const unsigned char s = run_.world->crowd().getAgent(run_.index)->targetState;
    // While a request waits, the crowd may already steer along a first partial path, so this and
    // pathPending can both be true.
    return s == DT_CROWDAGENT_TARGET_VALID || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Adds up the legs from the agent through its known corners: 3 units to the first and 4 on to the
// last give 7. The caller must make sure the agent is on the mesh.
float NavMeshAgent::pathLength() const {
    const dtCrowdAgent* ag = run_.world->crowd().getAgent(run_.index);
    Vec3 prev = toVec(ag->npos);
    float d = 0;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 c = toVec(&ag->cornerVerts[i * 3]);
        d += (c - prev).length();
        prev = c;
    }
    const bool reachesEnd = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    // The crowd knows only the next few corners, so the rest is counted as a straight line to the
    // target and a winding path comes out shorter than it is.
    if (!reachesEnd) d += (toVec(ag->targetPos) - prev).length();
    return d;
}

float NavMeshAgent::remainingDistance() const {
    if (run_.index < 0 || !run_.world || !run_.hasDestination) return 0;
    const dtCrowdAgent* ag = run_.world->crowd().getAgent(run_.index);
    // The corners do not belong to the new destination yet, so the straight distance stands in for
    // the path length.
    if (run_.deferred || ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING)
        return (run_.destination - toVec(ag->npos)).length();
    if (!hasPath()) return 0;
    return pathLength();
}

Vec3 NavMeshAgent::steeringTarget() const {
    if (run_.index < 0 || !run_.world) return transform().position();
    const dtCrowdAgent* ag = run_.world->crowd().getAgent(run_.index);
    if (!run_.hasDestination || ag->ncorners == 0) return toVec(ag->npos);
    return toVec(ag->cornerVerts);
}

Vec3 NavMeshAgent::velocity() const {
    if (run_.index < 0 || !run_.world) return {};
    return toVec(run_.world->crowd().getAgent(run_.index)->vel);
}

void NavMeshAgent::setVelocity(Vec3 v) {
    if (run_.index < 0 || !run_.world) return;
    dtCrowdAgent* ag = run_.world->crowd().getEditableAgent(run_.index);
    dtVset(ag->vel, v.x, v.y, v.z);
}

Vec3 NavMeshAgent::nextPosition() const {
    if (run_.index < 0 || !run_.world) return transform().position();
    return toVec(run_.world->crowd().getAgent(run_.index)->npos);
}

}  // namespace engine
