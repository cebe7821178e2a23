// The mine's entrance in the village: the button floating over it ("Canvas/Button", like an
// inhabitant's talk button) opens the mine's panel (PanelMine).
#pragma once

#include "engine/core/Component.h"

namespace game {

class MineEntrance : public engine::Component {
public:
    void Open();

protected:
    void awake() override;
};

}  // namespace game
