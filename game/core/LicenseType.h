// The hunting licences the player can own.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class LicenseType : int {
    PlagueHunter = 0,
    DemonHunter = 1,
    DeathHunter = 2,
    BlackGoblinHunter = 3,
    SkeletonHunter = 4,
};

inline constexpr std::array<EnumEntry<LicenseType>, 5> kLicenseTypeEntries{{
    {LicenseType::PlagueHunter, "PlagueHunter"},
    {LicenseType::DemonHunter, "DemonHunter"},
    {LicenseType::DeathHunter, "DeathHunter"},
    {LicenseType::BlackGoblinHunter, "BlackGoblinHunter"},
    {LicenseType::SkeletonHunter, "SkeletonHunter"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<LicenseType>> EnumEntries(LicenseType) { return kLicenseTypeEntries; }

}  // namespace game
