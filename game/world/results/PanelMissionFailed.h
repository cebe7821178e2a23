// The defeat panel: shown by the fight when its last hero falls, with the game-over sound
// and the scene's "You lost!" label. OK leaves for the world map (the village while there
// is none); nothing is saved and nothing is paid. A fight already won never shows it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/Panel.h"

namespace game {

class PanelMissionFailed : public Panel {
public:
    void Show() override;
    void onOk();
    bool WasShown() const { return mShown; }
    // The back key answers OK.
    engine::ui::Button* CloseControl() override { return Usable(mOk.get()); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::ui::Button> mOk;
    bool mShown = false;
    bool mClosing = false;
};

}  // namespace game
