// The floating number over a hit creature: "-12" appears just above the creature's bar and
// rises 130 canvas units over a second on its world-space canvas (a critical hit also swells
// to three times its size and back), or a text such as "Resistance" rises the same way. The
// canvas moves up with the start, so it lies nearer the camera than the bar and is drawn over
// it instead of sliding through it. Taken from the pool by the hit and given back by its
// AutoDestroy.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Text;
}

namespace game {

class Damage : public engine::Component {
public:
    engine::Handle<engine::ui::Text> mDamage;  // the text of the child "Damage"
    engine::TweenHandle _anchorTween;          // the rise, made once and replayed

    static constexpr float kRiseHeight = 130;  // anchored height reached, canvas units
    static constexpr float kAboveBar = 0.7f;   // start, world units above the bar (clears its gauges)
    static constexpr float kBarHeight = 0.8f;  // the bar's height over a target that has none
    static constexpr float kRiseTime = 1;
    static constexpr float kCriticalScale = 3;
    static constexpr float kCriticalGrowTime = 0.2f;
    static constexpr float kCriticalShrinkTime = 0.3f;

    void Set(float damage, engine::GameObject* target, bool critical);
    void SetImmune(const std::string& text, engine::GameObject* target);

    // "-" and the amount without trailing decimals ("-12", "-12.5").
    static std::string format(float damage);

protected:
    void awake() override;

private:
    void show(const std::string& text, engine::GameObject* target);
    // Where the number starts over `target`: above its bar.
    static engine::Vec3 startOver(const engine::GameObject& target);
};

}  // namespace game
