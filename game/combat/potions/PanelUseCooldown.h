// The row of potion cooldown indicators on the fight screen. It stays as the scene shows
// it (the indicators themselves come and go), and while it exists it is the battle scene's
// side of using goods in a fight: it hands elixirs to the potions, starts the use cooldown
// the item card asks for, and tells the inventory and the card whether the fight is over.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/combat/potions/UseCooldownItem.h"
#include "game/core/ItemType.h"
#include "game/ui/Panel.h"

namespace game {

class PanelUseCooldown : public Panel {
public:
    // Every indicator among the children, active or not, in child order.
    std::vector<engine::Handle<UseCooldownItem>> _useCooldownItemArray;

    // Takes the first idle indicator for `type`; with every indicator busy nothing happens.
    void StartCooldown(ItemType type, int seconds);

    // The panel of the current scene, or null.
    static PanelUseCooldown* Find();

protected:
    void Awake() override;
    void onDestroy() override;
};

}  // namespace game
