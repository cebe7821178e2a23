#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PointerTaps.h"

namespace engine {
namespace {
std::vector<Collider*>& registry() {
    static std::vector<Collider*> list;
    return list;
}
}  // namespace

const std::vector<Collider*>& Collider::enabledColliders() { return registry(); }

void Collider::onEnable() {
    registry().push_back(this);
    PointerTaps::installInputHook();
}

void Collider::onDisable() { std::erase(registry(), this); }

void Collider::load(const Json& props) {
    readField(props, "center", center);
    readField(props, "layer", layer);
    layer = std::clamp(layer, 0, 31);
}

}  // namespace engine
