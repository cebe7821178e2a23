/*
 * Turns a tap on either station into its panel plus the inventory, ignoring taps that land on UI
 * lying over the village.
 */
#include "game/village/stations/StationTap.h"

#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/stations/PanelStation.h"

namespace game {

void OpenStation(PanelStation& panel) {
    panel.Show();
    panel.SetPosition({-270, -10});
    // The inventory is told which panel it stands beside; without an inventory the station still
    // opens alone.
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Show(panel, {320, -10});
}

void AlchemyCauldron::onPointerTap() {
    if (GameInput::IsOverUI()) return;
    if (PanelAlchemy* panel = ManagerUI::GetPanel<PanelAlchemy>()) OpenStation(*panel);
}

void CraftingAnvil::onPointerTap() {
    if (GameInput::IsOverUI()) return;
    if (PanelCrafting* panel = ManagerUI::GetPanel<PanelCrafting>()) OpenStation(*panel);
}

}  // namespace game
