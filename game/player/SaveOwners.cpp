#include "game/player/SaveOwners.h"

#include <utility>

#include "game/player/ItemSlots.h"
#include "game/ui/ManagerUI.h"
#include "game/village/Farm.h"
#include "game/village/PanelInventory.h"
#include "game/village/PanelWarehouse.h"

namespace game {

namespace {

// The owners of the loaded scene: its inventory and warehouse panels and its farm. The
// stations are not in the game yet; their records are kept on disk untouched until they are.
class SceneSaveOwners : public SaveOwners {
public:
    SlotList* Inventory() override {
        PanelInventory* panel = PanelInventory::Find();
        if (panel == nullptr) return nullptr;
        mInventory.Bind(panel->mItems);
        return &mInventory;
    }
    SlotList* Warehouse() override {
        PanelWarehouse* panel = ManagerUI::GetPanel<PanelWarehouse>();
        if (panel == nullptr) return nullptr;
        mWarehouse.Bind(panel->mItems);
        return &mWarehouse;
    }
    SlotList* AlchemySlots() override { return nullptr; }
    SlotList* AlchemyRecipe() override { return nullptr; }
    SlotList* CraftingSlots() override { return nullptr; }
    SlotList* CraftingRecipe() override { return nullptr; }
    FarmOwner* Farm() override { return game::Farm::Instance.get(); }

private:
    ItemSlots mInventory, mWarehouse;
};

std::unique_ptr<SaveOwners>& Installed() {
    static std::unique_ptr<SaveOwners> owners;
    return owners;
}

}  // namespace

SaveOwners& SaveOwners::Current() {
    static SceneSaveOwners scene;
    if (const auto& installed = Installed()) return *installed;
    return scene;
}

void SaveOwners::Install(std::unique_ptr<SaveOwners> owners) { Installed() = std::move(owners); }

}  // namespace game
