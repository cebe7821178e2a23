// The old mine at the north end of the village: a word about the shaft and its Search,
// which finds a locked chest and opens it to be picked (PanelChest). Closed by its own
// close control. Opened from the mine's entrance (MineEntrance).
#pragma once

#include "game/ui/Panel.h"

namespace game {

class PanelMine : public Panel {
public:
    void onSearch();

protected:
    // Stays as the scene shows it: only binds the search.
    void Awake() override;
};

}  // namespace game
