// The hero classes, one per hero.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class HeroClassType : int {
    Warrior = 0,
    Rogue = 1,
    FrostMage = 2,
    FireMage = 3,
    Paladin = 4,
    None = 5,
};

inline constexpr std::array<EnumEntry<HeroClassType>, 6> kHeroClassTypeEntries{{
    {HeroClassType::Warrior, "Warrior"},
    {HeroClassType::Rogue, "Rogue"},
    {HeroClassType::FrostMage, "FrostMage"},
    {HeroClassType::FireMage, "FireMage"},
    {HeroClassType::Paladin, "Paladin"},
    {HeroClassType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<HeroClassType>> EnumEntries(HeroClassType) { return kHeroClassTypeEntries; }

}  // namespace game
