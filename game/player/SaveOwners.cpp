#include "game/player/SaveOwners.h"

#include <utility>

namespace game {

namespace {

// The owners of the loaded scene. The stations and the farm are not in the game yet; their
// records are kept on disk untouched until they are.
class SceneSaveOwners : public SaveOwners {
public:
    SlotList* Inventory() override { return nullptr; }
    SlotList* Warehouse() override { return nullptr; }
    SlotList* AlchemySlots() override { return nullptr; }
    SlotList* AlchemyRecipe() override { return nullptr; }
    SlotList* CraftingSlots() override { return nullptr; }
    SlotList* CraftingRecipe() override { return nullptr; }
    FarmOwner* Farm() override { return nullptr; }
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
