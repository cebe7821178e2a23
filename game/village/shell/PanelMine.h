// A panel of the village whose only action, the search, does nothing.
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelMine : public Panel {
public:
    void onSearch() {}

protected:
    // Stays as the scene shows it.
    void Awake() override { TakeRect(); }
};

}  // namespace game
