// Which hero classes may equip an item; `None` means every class.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class HeroClassUseItemGroupType : int {
    Warrior = 0,
    Rogue = 1,
    FrostMage = 2,
    FireMage = 3,
    Paladin = 4,
    WarriorAndRogue = 5,
    FrostAndFireMage = 6,
    None = 7,
};

inline constexpr std::array<EnumEntry<HeroClassUseItemGroupType>, 8> kHeroClassUseItemGroupTypeEntries{{
    {HeroClassUseItemGroupType::Warrior, "Warrior"},
    {HeroClassUseItemGroupType::Rogue, "Rogue"},
    {HeroClassUseItemGroupType::FrostMage, "FrostMage"},
    {HeroClassUseItemGroupType::FireMage, "FireMage"},
    {HeroClassUseItemGroupType::Paladin, "Paladin"},
    {HeroClassUseItemGroupType::WarriorAndRogue, "WarriorAndRogue"},
    {HeroClassUseItemGroupType::FrostAndFireMage, "FrostAndFireMage"},
    {HeroClassUseItemGroupType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<HeroClassUseItemGroupType>> EnumEntries(HeroClassUseItemGroupType) { return kHeroClassUseItemGroupTypeEntries; }

}  // namespace game
