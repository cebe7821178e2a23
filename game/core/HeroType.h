// The five heroes; `Count` is a sentinel, `None` means no hero. Stored in save files.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class HeroType : int {
    Falgrim = 0,
    Belilo = 1,
    Talven = 2,
    Agammer = 3,
    Durak = 4,
    Count = 5,
    None = 6,
};

inline constexpr std::array<EnumEntry<HeroType>, 7> kHeroTypeEntries{{
    {HeroType::Falgrim, "Falgrim"},
    {HeroType::Belilo, "Belilo"},
    {HeroType::Talven, "Talven"},
    {HeroType::Agammer, "Agammer"},
    {HeroType::Durak, "Durak"},
    {HeroType::Count, "Count"},
    {HeroType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<HeroType>> EnumEntries(HeroType) { return kHeroTypeEntries; }

}  // namespace game
