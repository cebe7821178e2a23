// The fifteen hero skills, three per class; the key of the skill table. `None` means no skill.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

// The numbers run without gaps in blocks of three: 0 to 2 warrior, 3 to 5 rogue, 6 to 8 frost
// mage, 9 to 11 fire mage, 12 to 14 paladin. SkillData::Init adds its rows in this order, but
// SkillData::Get compares the stored type, so lookups do not depend on a row's position.
enum class SkillState : int {
    WarriorHit = 0,
    WarriorFocus = 1,
    WarriorCharge = 2,
    RogueFastAttack = 3,
    RogueThrow = 4,
    RogueAreaAttack = 5,
    MageFrostBolt = 6,
    MageIceBlock = 7,
    MageFrostArea = 8,
    MageFireBall = 9,
    MageFireWave = 10,
    MageMeteorStrike = 11,
    PaladinHolyAttack = 12,
    PaladinHolyEnergy = 13,
    PaladinGodHeal = 14,
    // The skill table has no row for this value, so SkillData::Get returns nullptr for it.
    None = 15,
};

// The size 16 counts the fifteen skills plus None; a new value needs its own entry here and a
// larger size.
inline constexpr std::array<EnumEntry<SkillState>, 16> kSkillStateEntries{{
    {SkillState::WarriorHit, "WarriorHit"},
    {SkillState::WarriorFocus, "WarriorFocus"},
    {SkillState::WarriorCharge, "WarriorCharge"},
    {SkillState::RogueFastAttack, "RogueFastAttack"},
    {SkillState::RogueThrow, "RogueThrow"},
    {SkillState::RogueAreaAttack, "RogueAreaAttack"},
    {SkillState::MageFrostBolt, "MageFrostBolt"},
    {SkillState::MageIceBlock, "MageIceBlock"},
    {SkillState::MageFrostArea, "MageFrostArea"},
    {SkillState::MageFireBall, "MageFireBall"},
    {SkillState::MageFireWave, "MageFireWave"},
    {SkillState::MageMeteorStrike, "MageMeteorStrike"},
    {SkillState::PaladinHolyAttack, "PaladinHolyAttack"},
    {SkillState::PaladinHolyEnergy, "PaladinHolyEnergy"},
    {SkillState::PaladinGodHeal, "PaladinGodHeal"},
    {SkillState::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<SkillState>> EnumEntries(SkillState) { return kSkillStateEntries; }

}  // namespace game
