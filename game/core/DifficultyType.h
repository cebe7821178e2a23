// A mission's difficulty label; carried with the mission data.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class DifficultyType : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

inline constexpr std::array<EnumEntry<DifficultyType>, 3> kDifficultyTypeEntries{{
    {DifficultyType::Easy, "Easy"},
    {DifficultyType::Medium, "Medium"},
    {DifficultyType::Hard, "Hard"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<DifficultyType>> EnumEntries(DifficultyType) { return kDifficultyTypeEntries; }

}  // namespace game
