/*
 * Animates a repeating ripple from one clock, time_, which wraps at `period` and drives both scale
 * and alpha. awake collects the renderers and sets the starting time from `phase`, so a later
 * change of `phase` has no effect.
 */
#include "game/village/inhabitants/Ripple.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Ripple::load(const engine::Json& props) {
    engine::readField(props, "period", period);
    engine::readField(props, "phase", phase);
    engine::readField(props, "from", from);
    engine::readField(props, "to", to);
    engine::readField(props, "alpha", alpha);
}

void Ripple::awake() {
    std::vector<engine::MeshRenderer*> found;
    gameObject().getComponentsInChildren(found, true);
    for (engine::MeshRenderer* r : found) renderers_.emplace_back(r);
    time_ = phase * period;
}

void Ripple::update() {
    // A period of zero would make fmod and the division below meaningless.
    if (period <= 0) return;
    time_ = std::fmod(time_ + engine::Time::deltaTime(), period);
    const float t = time_ / period;
    // With the default values, t = 0.5 gives a scale of 0.6 and an alpha of 0.3.
    const float s = from + (to - from) * t;
    transform().setLocalScale({s, 1, s});
    // Fades in quickly, then out as it spreads.
    const float a = alpha * std::min(1.0f, t * 6.0f) * (1.0f - t);
    for (auto& h : renderers_)
        if (engine::MeshRenderer* r = h.get()) r->color.a = a;
}

}  // namespace game
