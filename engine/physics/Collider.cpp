/*
 * Keeps the list of enabled colliders that ray casts walk. It is handed out by reference, so
 * colliders must not be enabled or disabled while someone iterates it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>


namespace engine {
namespace {
std::vector<Collider*>& registry() {
    static std::vector<Collider*> list;
    return list;
}
void (*gEnableHook)() = nullptr;
}  // namespace

const std::vector<Collider*>& Collider::enabledColliders() { return registry(); }

void Collider::setEnableHook(void (*hook)()) { gEnableHook = hook; }

void Collider::onEnable() {
    registry().push_back(this);
    if (gEnableHook) gEnableHook();
}

void Collider::onDisable() { std::erase(registry(), this); }

void Collider::load(const Json& props) {
    readField(props, "center", center);
    readField(props, "layer", layer);
    // Physics::raycast shifts a 32-bit one by this value.
    layer = std::clamp(layer, 0, 31);
}

}  // namespace engine
