/*
 * Sets the consent panel to position zero after the base wakes.
 */
#include "game/village/shell/PanelGDPR.h"

namespace game {

void PanelGDPR::Awake() {
    Panel::Awake();
    SetPosition({0, 0});
}

}  // namespace game
