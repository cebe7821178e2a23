// Selects one of the ten statistic fields of an item record (same names, same order).
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class ParameterType : int {
    AttackPower = 0,
    MagicPower = 1,
    Strength = 2,
    Magic = 3,
    Vitality = 4,
    HitChance = 5,
    CritChance = 6,
    PhysicProtection = 7,
    FireProtection = 8,
    IceProtection = 9,
};

inline constexpr std::array<EnumEntry<ParameterType>, 10> kParameterTypeEntries{{
    {ParameterType::AttackPower, "AttackPower"},
    {ParameterType::MagicPower, "MagicPower"},
    {ParameterType::Strength, "Strength"},
    {ParameterType::Magic, "Magic"},
    {ParameterType::Vitality, "Vitality"},
    {ParameterType::HitChance, "HitChance"},
    {ParameterType::CritChance, "CritChance"},
    {ParameterType::PhysicProtection, "PhysicProtection"},
    {ParameterType::FireProtection, "FireProtection"},
    {ParameterType::IceProtection, "IceProtection"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<ParameterType>> EnumEntries(ParameterType) { return kParameterTypeEntries; }

}  // namespace game
