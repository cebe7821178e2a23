// The special slot an item fits: the equipment slots, the station ingredient and recipe slots.
// Stored as an integer; there is no value 9.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

enum class SlotType : int {
    Head = 0,
    Chest = 1,
    Hands = 2,
    Legs = 3,
    Neck = 4,
    Shoulders = 5,
    Ring = 6,
    Boots = 7,
    Weapon = 8,
    Craft = 10,
    Alchemy = 11,
    CraftRecipe = 12,
    AlchemyRecipe = 13,
    Belt = 14,
    None = 15,
};

inline constexpr std::array<EnumEntry<SlotType>, 15> kSlotTypeEntries{{
    {SlotType::Head, "Head"},
    {SlotType::Chest, "Chest"},
    {SlotType::Hands, "Hands"},
    {SlotType::Legs, "Legs"},
    {SlotType::Neck, "Neck"},
    {SlotType::Shoulders, "Shoulders"},
    {SlotType::Ring, "Ring"},
    {SlotType::Boots, "Boots"},
    {SlotType::Weapon, "Weapon"},
    {SlotType::Craft, "Craft"},
    {SlotType::Alchemy, "Alchemy"},
    {SlotType::CraftRecipe, "CraftRecipe"},
    {SlotType::AlchemyRecipe, "AlchemyRecipe"},
    {SlotType::Belt, "Belt"},
    {SlotType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<SlotType>> EnumEntries(SlotType) { return kSlotTypeEntries; }

}  // namespace game
