// What drinking a potion in a fight does. The item preview's Use runs the item's action,
// which hands elixirs to Use: the effect lands on the hero the player commands, then one
// potion of that kind leaves the inventory.
#pragma once

#include "game/core/ItemType.h"

namespace game {

class Character;

class Potions {
public:
    static constexpr float SmallHealthShare = 0.15f;  // of the maximum health
    static constexpr float LargeHealthShare = 0.25f;

    static Potions& Instance();

    // Drinks one potion of `type` on the fight's selected hero and removes it from the
    // inventory. A health potion with no living hero to drink it is kept.
    void Use(ItemType type);
    // The effect alone, on `hero` (which may be null); false when it could not work.
    bool Apply(ItemType type, Character* hero);
};

}  // namespace game
