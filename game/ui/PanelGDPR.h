// The consent notice shown at the very start of the tutorial: what the game keeps on this
// machine. Its text and its close control are authored in the scene.
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelGDPR : public Panel {
protected:
    void Awake() override;
};

// A panel of the village whose only action, the search, does nothing yet.
class PanelMine : public Panel {
public:
    void onSearch() {}

protected:
    // Stays as the scene shows it.
    void Awake() override { TakeRect(); }
};

}  // namespace game
