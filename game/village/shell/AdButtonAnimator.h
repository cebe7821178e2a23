// The advert button's animator: "ShowAD" slides the button in from the screen's edge and
// lets it breathe gently while it waits; "HideAD" slides it back out. At rest (and at the
// start) the button is out: transparent, off its place and taking no touches.
//
// Authored properties: "hiddenOffset" [x, y] (where the button waits, from its place).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game {

class AdButtonAnimator : public engine::Component {
public:
    static constexpr float ShowSeconds = 0.45f;
    static constexpr float HideSeconds = 0.3f;
    static constexpr float BreathScale = 1.06f;   // the waiting button swells this much
    static constexpr float BreathSeconds = 0.9f;  // and takes this long each way

    void load(const engine::Json& props) override;

    // Plays "ShowAD" or "HideAD" from where the button is now; another name is logged.
    void Play(std::string_view state);
    // The state played last ("HideAD" at rest).
    const std::string& CurrentState() const { return state_; }
    int Plays(std::string_view state) const;

protected:
    void awake() override;

private:
    void KillMotion();
    engine::ui::RectTransform* Rect() const;
    engine::ui::CanvasGroup* Group() const;

    engine::Vec2 place_;
    engine::Vec2 hiddenOffset_{-220, 0};
    std::string state_ = "HideAD";
    int shows_ = 0;
    int hides_ = 0;
    engine::TweenHandle move_;
    engine::TweenHandle fade_;
    engine::TweenHandle breath_;
};

}  // namespace game
