/*
 * Turns a box or cylinder into a Detour tile cache obstacle and keeps it matched to its object's
 * transform. Enabling it registers it with Navigation, which calls attach, then sync in each step,
 * and detach on removal or before a rebuild. The run_ state ties these together: a zero ref with
 * wanted set means a request still has to be made.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <DetourTileCache.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"

namespace engine {

void NavMeshObstacle::load(const Json& props) {
    std::string s;
    if (readField(props, "shape", s)) shape = s == "capsule" ? Shape::Capsule : Shape::Box;
    readField(props, "center", center);
    readField(props, "size", size);
    readField(props, "radius", radius);
    readField(props, "height", height);
}

void NavMeshObstacle::onEnable() { Navigation::get().addObstacle(*this); }

void NavMeshObstacle::onDisable() {
    if (Navigation* n = Navigation::find()) n->removeObstacle(*this);
}

void NavMeshObstacle::attach(NavWorld& world) {
    run_.wanted = true;
    if (run_.ref) return;
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec3 c = t.transformPoint(center);
    const Vec3 f = t.forward();
    const float yaw = std::atan2(f.x, f.z);
    dtObstacleRef ref = 0;
    dtStatus status;
    if (shape == Shape::Box) {
        const float he[3] = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
        const float pos[3] = {c.x, c.y, c.z};
        status = world.tileCache().addBoxObstacle(pos, he, yaw, &ref);
    } else {
        const float r = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.z));
        const float h = std::fabs(height * s.y);
        // Detour places a cylinder by the middle of its base, so the centre drops by half the
        // height: centre y 1 and height 2 give a base at 0.
        const float pos[3] = {c.x, c.y - h * 0.5f, c.z};
        status = world.tileCache().addObstacle(pos, r, h, &ref);
    }
    if (dtStatusFailed(status)) return;  // request queue full: tried again next step
    run_.ref = ref;
    run_.position = t.position();
    run_.yaw = yaw;
    run_.scale = s;
}

void NavMeshObstacle::detach(NavWorld* world) {
    run_.wanted = false;
    if (run_.ref && world) world->tileCache().removeObstacle(run_.ref);
    run_.ref = 0;
}

void NavMeshObstacle::sync(NavWorld& world) {
    if (!run_.wanted) return;
    if (!run_.ref) {
        attach(world);
        return;
    }
    const Transform& t = transform();
    const Vec3 f = t.forward();
    // The distance is squared, so 0.01 stands for 0.1 units, and 0.02 radians is about 1.1
    // degrees. Smaller changes leave the carved shape where it is.
    const bool moved = (t.position() - run_.position).sqrLength() > 0.01f ||
                       std::fabs(std::atan2(f.x, f.z) - run_.yaw) > 0.02f || !(t.lossyScale() == run_.scale);
    if (!moved) return;
    world.tileCache().removeObstacle(run_.ref);
    // attach returns early while ref is set, so it has to be cleared first.
    run_.ref = 0;
    attach(world);
}

}  // namespace engine
