/*
 * Routes an item by its category label to an installed handler; potions pass only their kind,
 * seeds the whole record.
 */
#include "game/core/ItemAction.h"

namespace game {

std::function<void(ItemType)> ItemAction::UsePotion;
std::function<void(const ItemData&)> ItemAction::PlantSeeds;

void ItemAction::Use(const ItemData& data) {
    switch (data.TypeName) {
        case TranslateState::TypeElixir:
            // Calling an empty std::function would throw.
            if (UsePotion) UsePotion(data.Type);
            break;
        case TranslateState::TypeSeeds: UseSeeds(data); break;
        default: break;
    }
}

void ItemAction::UseSeeds(const ItemData& seeds) {
    if (PlantSeeds) PlantSeeds(seeds);
}

}  // namespace game
