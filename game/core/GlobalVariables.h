// Game-wide balance values shared by enemies, heroes and skills.
#pragma once

namespace game {

class GlobalVariables {
public:
    // Added per enemy level to the damage of an enemy's attack.
    static constexpr float DmgPerLevelMultiplier = 1.5f;
    // Added per enemy level to an enemy's health when it is set up.
    static constexpr int HealthPerLevelMultiplier = 8;

    // Scales hero attacks and every skill's damage or healing: a fresh draw in [0.7, 1.0],
    // both ends included, on every call.
    static float RandomDamageMultiplier();
};

}  // namespace game
