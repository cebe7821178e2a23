/*
 * Keeps a list of enabled directional lights and picks the one that lights the scene. Lights join
 * and leave the list as they are enabled and disabled, and current() copies the first usable one
 * into a LightSettings.
 */
#include "engine/render/DirectionalLight.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Handle<DirectionalLight>>& lights() {
    static std::vector<Handle<DirectionalLight>> l;
    return l;
}
}  // namespace

void DirectionalLight::load(const Json& props) {
    readField(props, "color", color);
    readField(props, "intensity", intensity);
    readField(props, "skyColor", skyColor);
    readField(props, "groundColor", groundColor);
}

void DirectionalLight::onEnable() {
    // Handles of destroyed lights are dropped here, so the list does not grow with them.
    std::erase_if(lights(), [](const Handle<DirectionalLight>& h) { return !h.alive(); });
    lights().emplace_back(this);
}

void DirectionalLight::onDisable() {
    std::erase_if(lights(), [this](const Handle<DirectionalLight>& h) { return !h.alive() || h.get() == this; });
}

LightSettings DirectionalLight::current() {
    // Starts with the defaults, which are returned unchanged when no light qualifies.
    LightSettings s;
    for (auto& h : lights()) {
        DirectionalLight* l = h.get();
        if (!l || !l->isActiveAndEnabled()) continue;
        s.direction = l->transform().forward().normalized();
        s.color = l->color;
        s.intensity = l->intensity;
        s.sky = l->skyColor;
        s.ground = l->groundColor;
        // The earliest enabled light wins; one that is switched off and on again moves to the end.
        break;
    }
    return s;
}

}  // namespace engine
