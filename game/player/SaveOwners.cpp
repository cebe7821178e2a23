/*
 * Finds the live panels and farm behind the save records and hands them out through the SaveOwners
 * interface. Each goods request looks its panel up again and points a stored ItemSlots view at the
 * panel's list, so nothing is copied and writes through the view reach the live items. Current()
 * prefers installed owners over the scene's own.
 */
#include "game/player/SaveOwners.h"

#include <utility>

#include "game/player/ItemSlots.h"
#include "game/ui/ManagerUI.h"
#include "game/village/farm/Farm.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/stations/PanelStation.h"
#include "game/village/goods/PanelWarehouse.h"

namespace game {

namespace {

// The owners of the loaded scene: its inventory, warehouse and station panels and its farm.
class SceneSaveOwners : public SaveOwners {
public:
    SlotList* Inventory() override {
        PanelInventory* panel = PanelInventory::Find();
        if (panel == nullptr) return nullptr;
        // Bound anew on each call, because the panel of an earlier scene may be gone.
        mInventory.Bind(panel->mItems);
        return &mInventory;
    }
    SlotList* Warehouse() override {
        PanelWarehouse* panel = ManagerUI::GetPanel<PanelWarehouse>();
        if (panel == nullptr) return nullptr;
        mWarehouse.Bind(panel->mItems);
        return &mWarehouse;
    }
    SlotList* AlchemySlots() override { return Bind<PanelAlchemy>(mAlchemy, false); }
    SlotList* AlchemyRecipe() override { return Bind<PanelAlchemy>(mAlchemyRecipe, true); }
    SlotList* CraftingSlots() override { return Bind<PanelCrafting>(mCrafting, false); }
    SlotList* CraftingRecipe() override { return Bind<PanelCrafting>(mCraftingRecipe, true); }
    // The farm is itself a FarmOwner and needs no view in between.
    FarmOwner* Farm() override { return game::Farm::Instance.get(); }

private:
    // A station's four ingredient slots, or its recipe slot as a list of one.
    template <class Station>
    SlotList* Bind(ItemSlots& view, bool recipe) {
        Station* panel = ManagerUI::GetPanel<Station>();
        if (panel == nullptr) return nullptr;
        // Bind keeps the list's address, so both choices must be vectors of the same type living
        // in the panel; a temporary would leave the view dangling.
        view.Bind(recipe ? panel->mRecipeList : panel->mItems);
        return &view;
    }

    // One view for each list, so a caller can hold a station's slots and its recipe at the same
    // time.
    ItemSlots mInventory, mWarehouse, mAlchemy, mAlchemyRecipe, mCrafting, mCraftingRecipe;
};

std::unique_ptr<SaveOwners>& Installed() {
    // A static inside the function exists from its first use, whatever the order in which source
    // files are initialised.
    static std::unique_ptr<SaveOwners> owners;
    return owners;
}

}  // namespace

SaveOwners& SaveOwners::Current() {
    static SceneSaveOwners scene;
    // Looked up on each call, so an Install takes effect at the next Current().
    if (const auto& installed = Installed()) return *installed;
    return scene;
}

// The previous owners are destroyed here, so a reference taken from Current() before must no
// longer be used.
void SaveOwners::Install(std::unique_ptr<SaveOwners> owners) { Installed() = std::move(owners); }

}  // namespace game
