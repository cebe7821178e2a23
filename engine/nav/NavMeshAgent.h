// A navigation agent: moves its object over the navigation mesh towards a destination,
// steering round other agents and carved obstacles. The crowd moves the agent in each
// frame's navigation step and the movement is written into the object's position; while
// `updateRotation` is set the object also turns towards where it walks.
//
// Moving the object's transform from outside teleports the agent (it is taken out of the
// crowd and put back at the new place, keeping its destination). Disabling the component
// takes it off the mesh and forgets the path.
//
// Authored properties: "speed": 3.5, "acceleration": 8, "angularSpeed": 120 (degrees per
// second), "stoppingDistance": 0, "radius": 0.5, "height": 2, "updateRotation": true,
// "avoidance": true.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavWorld;

class NavMeshAgent : public Component {
public:
    bool updateRotation = true;

    void load(const Json& props) override;

    float speed() const { return speed_; }
    void setSpeed(float v);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float v);
    float angularSpeed() const { return angularSpeed_; }
    void setAngularSpeed(float v) { angularSpeed_ = v < 0 ? 0 : v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float v) { stoppingDistance_ = v < 0 ? 0 : v; }
    float radius() const { return radius_; }
    void setRadius(float v);
    float height() const { return height_; }

    // Asks for a path to `target` (mapped onto the mesh nearby). False, and nothing
    // changes, when the agent is not on the mesh or the target is too far from it.
    bool setDestination(Vec3 target);
    // The destination on the mesh (the agent's position when it has none).
    Vec3 destination() const;
    // Forgets the path; the agent brakes to a stop.
    void resetPath();
    // Puts the agent at a point of the mesh at once; false when the point is off the mesh.
    bool warp(Vec3 position);

    bool isOnNavMesh() const;
    // A path is being computed for the last destination.
    bool pathPending() const;
    bool hasPath() const;
    // Distance left along the path (0 without a path).
    float remainingDistance() const;
    // The next corner of the path (the agent's position without a path).
    Vec3 steeringTarget() const;
    Vec3 velocity() const;
    // Replaces the current velocity; steering then brakes or accelerates it as usual.
    void setVelocity(Vec3 v);
    // The agent's position on the mesh.
    Vec3 nextPosition() const;

    // Navigation's side (engine/nav only).
    void attach(NavWorld& world);
    void detach(NavWorld* world);
    void beforeStep(NavWorld& world);
    void afterStep(NavWorld& world, float dt);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        NavWorld* world = nullptr;
        int index = -1;          // slot in the crowd, -1 when off the mesh
        Vec3 written;            // position last written into the transform
        Vec3 lastTried;          // where placement last failed
        bool triedOnce = false;
        bool hasDestination = false;
        Vec3 destination;
        bool deferred = false;   // a new destination waits for the pending path
        bool arrived = false;    // held still within the stopping distance
        bool closing = false;    // walking up to the agent standing at its goal
    };

    void applyParameters();
    bool closingOnAgentAtGoal(const NavWorld& world) const;
    bool place(NavWorld& world, Vec3 position);
    void submit();
    float pathLength() const;

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool avoidance_ = true;
    Run run_;
};

}  // namespace engine
