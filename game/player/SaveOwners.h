// Where the save records find their live owners in the current scene: the goods panels and
// the farm. Each returns nothing when the scene has no such owner (the world map has none, a
// fight has no warehouse), and the save component then neither writes nor reads that record's
// file, so the file keeps what the player last saved. The pointers are good until the scene
// changes; the save component uses them within one save or load.
#pragma once

#include <memory>

namespace game {

class SlotList;
class FarmOwner;

class SaveOwners {
public:
    virtual ~SaveOwners() = default;

    virtual SlotList* Inventory() = 0;
    virtual SlotList* Warehouse() = 0;
    virtual SlotList* AlchemySlots() = 0;
    virtual SlotList* AlchemyRecipe() = 0;
    virtual SlotList* CraftingSlots() = 0;
    virtual SlotList* CraftingRecipe() = 0;
    virtual FarmOwner* Farm() = 0;

    // The owners in use: the scene's own panels and farm unless a test installed others.
    static SaveOwners& Current();
    // Replaces the owners (tests); an empty pointer goes back to the scene's own.
    static void Install(std::unique_ptr<SaveOwners> owners);
};

}  // namespace game
