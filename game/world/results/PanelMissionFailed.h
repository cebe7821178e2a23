// The defeat panel: shown by the fight when its last hero falls, with the game-over sound
// and the scene's "You lost!" label. OK leaves for the world map (the village while there
// is none); nothing is saved and nothing is paid. A fight already won never shows it.
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelMissionFailed : public Panel {
public:
    void Show() override;
    void onOk();
    bool WasShown() const { return mShown; }

protected:
    void Awake() override;

private:
    bool mShown = false;
    bool mClosing = false;
};

}  // namespace game
