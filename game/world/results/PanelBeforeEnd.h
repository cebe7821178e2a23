// The victory banner: shown by the fight two seconds after the last enemy fell, with the
// win sound, the "EndFightAxes" animation and a punch of "TextInfo" ("Victory!"). When the
// animation has played, or at the player's first tap on it, it hands over to the loot
// beside the inventory; closing the inventory then opens the summary.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class PanelBeforeEnd : public Panel {
public:
    static constexpr const char* AnimationState = "EndFightAxes";
    // However the animation is paced, the loot comes at the latest this many real seconds
    // after the banner.
    static constexpr float LongestWait = 3.0f;

    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::ui::Text> mTextInfo;

    // Shown once per fight, and never after the fight was lost.
    void Show() override;
    // The loot beside the inventory at (230, 0); closing the inventory opens the summary.
    // Runs once.
    void ShowLootPanel();

    bool WasShown() const { return mShown; }
    // The back key, like a tap, goes on to the loot.
    engine::ui::Button* CloseControl() override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine waitForLoot();
    bool animationPlayed() const;
    bool mShown = false;
    bool mLootShown = false;
    engine::RoutineHandle mWaiting;
};

}  // namespace game
