// The village's main menu: "Inventory" and "Character" open their panels (bound in the
// scene), "World" leads to the world map after asking for a save, provided a hero is active.
// On the keyboard I, H and M press them, while nothing else is open over the village and the
// lesson does not run.
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelMain : public Panel {
public:
    void onWorld();

protected:
    // Stays as the scene shows it: only binds the world button.
    void Awake() override;
    void update() override;
};

}  // namespace game
