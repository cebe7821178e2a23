// Checks of the records that are read straight onto the live objects: the player record and
// the team record (see RecordCheck.h).
#pragma once

#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/RecordCheck.h"

namespace game {

// An unknown language becomes English; licences that name no licence, or repeat one, are
// dropped; craft levels are brought into 0..100, the mission counter into 0..the number of
// missions (when the check knows it) and the other counters into 0..MostCount.
void SanitizePlayer(Player& player, RecordCheck& check);

// Gold, diamonds and counters above this are brought down to it: far more than a player ever
// gathers, and small enough that adding to them cannot overflow.
inline constexpr int MostCount = 1'000'000'000;

// An active hero that names no hero, or one never recruited (when the check knows), becomes
// None.
void SanitizeTeam(Team& team, RecordCheck& check);

}  // namespace game
