// The element of a hero's own attacks, compared with enemy immunities.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class HeroAttackType : int {
    Physic = 0,
    MagicFire = 1,
    MagicFrost = 2,
    Holy = 3,
};

inline constexpr std::array<EnumEntry<HeroAttackType>, 4> kHeroAttackTypeEntries{{
    {HeroAttackType::Physic, "Physic"},
    {HeroAttackType::MagicFire, "MagicFire"},
    {HeroAttackType::MagicFrost, "MagicFrost"},
    {HeroAttackType::Holy, "Holy"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<HeroAttackType>> EnumEntries(HeroAttackType) { return kHeroAttackTypeEntries; }

}  // namespace game
