// The "use" button of an item preview: what using an item does, chosen by its category.
// Elixirs are drunk by the potion service and seeds start planting on the farm; both install
// their handler when they exist, and using an item whose handler is not installed does nothing.
#pragma once

#include <functional>

#include "game/core/ItemData.h"
#include "game/core/ItemType.h"

namespace game {

class ItemAction {
public:
    // TypeElixir: drinks it; TypeSeeds: UseSeeds; any other category: nothing.
    static void Use(const ItemData& data);
    // Points the camera at the farm and starts planting these seeds.
    static void UseSeeds(const ItemData& seeds);

    // Installed by the potions (Potions.Use of the kind).
    static std::function<void(ItemType)> UsePotion;
    // Installed by the farm (camera to the farm's pivot, then planting mode with the seeds).
    static std::function<void(const ItemData&)> PlantSeeds;
};

}  // namespace game
