// The cauldron and the anvil in the village: a tap on the station's collider opens its panel
// with the inventory beside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/interaction/PointerTaps.h"

namespace game {

class PanelStation;

// Opens `panel` at (-270, -10), dimmed, with the inventory beside it at (320, -10).
void OpenStation(PanelStation& panel);

class AlchemyCauldron : public engine::Component, public engine::PointerTapReceiver {
public:
    void onPointerTap() override;
};

class CraftingAnvil : public engine::Component, public engine::PointerTapReceiver {
public:
    void onPointerTap() override;
};

}  // namespace game
