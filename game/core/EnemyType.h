// The enemy kinds. A kind's name is also the name of its object template and icon.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

// Data files store these numbers, not the names, so renumbering a kind changes what existing files
// mean. A new kind also needs its row in kEnemyTypeEntries.
enum class EnemyType : int {
    Goblin = 0,
    BlackGoblin = 1,
    Plague = 2,
    Skeleton = 3,
    SkeletonMage = 4,
    Death = 5,
    OrcScout = 6,
    OrcWarrior = 7,
    OrcHunter = 8,
    OrcShaman = 9,
    Spider = 10,
    GoblinMage = 11,
    OrcWarriorBoss = 12,
    StoneGolemBoss = 13,
    FireGolemBoss = 14,
    IceGolemBoss = 15,
    OrcHunterBoss = 16,
    OrcShamanBoss = 17,
    DragonFire = 18,
    DragonIce = 19,
    // Not zero: a value-initialized EnemyType is Goblin, so records that start without a kind must
    // set None explicitly, as DropData does.
    None = 20,
};

// Rows must ascend by value because FindEnumEntry searches by halving; a misplaced row can make a
// named value look unnamed. The size must equal the row count, since a spare slot would be filled
// with Goblin and an empty name at the end.
inline constexpr std::array<EnumEntry<EnemyType>, 21> kEnemyTypeEntries{{
    {EnemyType::Goblin, "Goblin"},
    {EnemyType::BlackGoblin, "BlackGoblin"},
    {EnemyType::Plague, "Plague"},
    {EnemyType::Skeleton, "Skeleton"},
    {EnemyType::SkeletonMage, "SkeletonMage"},
    {EnemyType::Death, "Death"},
    {EnemyType::OrcScout, "OrcScout"},
    {EnemyType::OrcWarrior, "OrcWarrior"},
    {EnemyType::OrcHunter, "OrcHunter"},
    {EnemyType::OrcShaman, "OrcShaman"},
    {EnemyType::Spider, "Spider"},
    {EnemyType::GoblinMage, "GoblinMage"},
    {EnemyType::OrcWarriorBoss, "OrcWarriorBoss"},
    {EnemyType::StoneGolemBoss, "StoneGolemBoss"},
    {EnemyType::FireGolemBoss, "FireGolemBoss"},
    {EnemyType::IceGolemBoss, "IceGolemBoss"},
    {EnemyType::OrcHunterBoss, "OrcHunterBoss"},
    {EnemyType::OrcShamanBoss, "OrcShamanBoss"},
    {EnemyType::DragonFire, "DragonFire"},
    {EnemyType::DragonIce, "DragonIce"},
    {EnemyType::None, "None"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<EnemyType>> EnumEntries(EnemyType) { return kEnemyTypeEntries; }

// The two dragons: hunted without a licence, and always alone.
constexpr bool IsDragon(EnemyType type) { return type == EnemyType::DragonFire || type == EnemyType::DragonIce; }

}  // namespace game
