// The game's sounds. Each value's name is also the name of its clip under "Audio/";
// `CityBackground`, `world_sea` and `fightmusic` are the three music pieces.
#pragma once

#include <array>
#include <span>

#include "game/core/EnumNames.h"

namespace game {

// The values run from 0 to 38 without gaps, and each number is written out, so adding or moving a
// line does not renumber the others. A new sound takes the next number, 39, and also needs its own
// row in kSoundTypeEntries; kSoundTypeCount and the length of that array then both become 40.
enum class SoundType : int {
    UIClick_Loud = 0,
    UIClick_Silent = 1,
    aoe = 2,
    coins = 3,
    dwarf_city_1 = 4,
    dwarf_city_2 = 5,
    dwarf_city_hey = 6,
    gameover = 7,
    item_created = 8,
    orc_1 = 9,
    orc_2 = 10,
    orc_3 = 11,
    orc_4 = 12,
    phy_hit_1 = 13,
    phy_hit_2 = 14,
    phy_hit_3 = 15,
    potion_use = 16,
    spell_1 = 17,
    win = 18,
    CityBackground = 19,
    world_sea = 20,
    fightmusic = 21,
    item_equipment = 22,
    warrior_aura = 23,
    warrior_hit = 24,
    hit = 25,
    hit2 = 26,
    warrior_charge = 27,
    throw_rogue = 28,
    rogue_attack = 29,
    orc_die = 30,
    goblin_die = 31,
    frostmage_aoe = 32,
    iceblock = 33,
    frostmage_attack = 34,
    casting = 35,
    meteor = 36,
    pal_heal = 37,
    pal_holy = 38,
};

// The last value plus one (pal_holy is 38, so 39). This equals the number of sounds only while the
// values start at 0 and have no gaps.
inline constexpr int kSoundTypeCount = 39;

// C++ gives no enumerator names at run time, so each value is paired here with its spelling by
// hand. The length is typed apart from kSoundTypeCount, and nothing here ties the two together.
// One row too many does not compile, but a forgotten row normally does and leaves a default entry
// at the end.
inline constexpr std::array<EnumEntry<SoundType>, 39> kSoundTypeEntries{{
    {SoundType::UIClick_Loud, "UIClick_Loud"},
    {SoundType::UIClick_Silent, "UIClick_Silent"},
    {SoundType::aoe, "aoe"},
    {SoundType::coins, "coins"},
    {SoundType::dwarf_city_1, "dwarf_city_1"},
    {SoundType::dwarf_city_2, "dwarf_city_2"},
    {SoundType::dwarf_city_hey, "dwarf_city_hey"},
    {SoundType::gameover, "gameover"},
    {SoundType::item_created, "item_created"},
    {SoundType::orc_1, "orc_1"},
    {SoundType::orc_2, "orc_2"},
    {SoundType::orc_3, "orc_3"},
    {SoundType::orc_4, "orc_4"},
    {SoundType::phy_hit_1, "phy_hit_1"},
    {SoundType::phy_hit_2, "phy_hit_2"},
    {SoundType::phy_hit_3, "phy_hit_3"},
    {SoundType::potion_use, "potion_use"},
    {SoundType::spell_1, "spell_1"},
    {SoundType::win, "win"},
    {SoundType::CityBackground, "CityBackground"},
    {SoundType::world_sea, "world_sea"},
    {SoundType::fightmusic, "fightmusic"},
    {SoundType::item_equipment, "item_equipment"},
    {SoundType::warrior_aura, "warrior_aura"},
    {SoundType::warrior_hit, "warrior_hit"},
    {SoundType::hit, "hit"},
    {SoundType::hit2, "hit2"},
    {SoundType::warrior_charge, "warrior_charge"},
    {SoundType::throw_rogue, "throw_rogue"},
    {SoundType::rogue_attack, "rogue_attack"},
    {SoundType::orc_die, "orc_die"},
    {SoundType::goblin_die, "goblin_die"},
    {SoundType::frostmage_aoe, "frostmage_aoe"},
    {SoundType::iceblock, "iceblock"},
    {SoundType::frostmage_attack, "frostmage_attack"},
    {SoundType::casting, "casting"},
    {SoundType::meteor, "meteor"},
    {SoundType::pal_heal, "pal_heal"},
    {SoundType::pal_holy, "pal_holy"},
}};

// Every named value in numeric order; found by EnumName / EnumFromName.
constexpr std::span<const EnumEntry<SoundType>> EnumEntries(SoundType) { return kSoundTypeEntries; }

}  // namespace game
