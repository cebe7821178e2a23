// The consent notice shown at the very start of the tutorial: what the game keeps on this
// machine. Its text and its close control are authored in the scene.
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelGDPR : public Panel {
protected:
    void Awake() override;
};

}  // namespace game
