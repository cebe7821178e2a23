// One round skill button of the fight screen: the skill's icon ("Icon"), a radial overlay
// over it that empties as the cooldown runs out ("Cooldown"), and the element's animator,
// whose state "SkillReadyGlow" flashes the button when the skill can be used again.
//
// The fight panel fills it (Set, Reset) and passes it the remaining share of the cooldown
// every frame (UpdateCooldown). A tap uses the skill on the selected hero: at once for a
// skill that needs no target, on the hero's target otherwise; with no target the nearest
// enemy becomes the target and the skill waits for the next tap.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ISkill;

class SkillItem : public engine::Component {
public:
    // Below this share of the cooldown left the button is usable again.
    static constexpr float kReadyShare = 0.01f;

    ISkill* mSkill = nullptr;  // skills live for the whole run
    engine::Handle<engine::ui::Button> mButton;
    engine::Handle<engine::ui::Image> mIcon;
    engine::Handle<engine::ui::Image> mCooldown;
    engine::Handle<engine::ui::Text> mTime;  // the whole seconds left, over the shade (optional)
    engine::Handle<engine::Animator> mAnimator;
    bool mLockedByCooldown = false;

    // Only while the button is shown: keeps the skill and shows its icon.
    void Set(ISkill& skill);
    // Only while the button is shown: overlay empty, usable, in colour.
    void Reset();
    // `fraction`: the cooldown left divided by the skill's full cooldown.
    void UpdateCooldown(float fraction);
    void SetLockedByCooldown(bool state) { mLockedByCooldown = state; }
    // While the hero casts no button can be used, and a cooldown that ends meanwhile waits
    // for the cast to end before the button lights up.
    void SetLockedByCasting(bool state);
    // The lesson holds the button unusable whatever the skill's own state (false: the skill's
    // own rule again).
    void SetLockedByLesson(bool state);
    bool Usable() const;

    void onClick();

protected:
    void awake() override;

private:
    void refreshInteractable();
    void showSecondsLeft(bool cooling);
    bool mLockedByCasting = false;
    bool mLockedByLesson = false;
    int mSecondsShown = -1;
};

}  // namespace game
