// The three battle maps; `Count` is a sentinel, `None` means no map.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class MapType : int {
    Desert = 0,
    Forest = 1,
    IceMap = 2,
    Count = 3,
    None = 4,
};

inline constexpr std::array<EnumEntry<MapType>, 5> kMapTypeEntries{{
    {MapType::Desert, "Desert"},
    {MapType::Forest, "Forest"},
    {MapType::IceMap, "IceMap"},
    {MapType::Count, "Count"},
    {MapType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<MapType>> EnumEntries(MapType) { return kMapTypeEntries; }

}  // namespace game
