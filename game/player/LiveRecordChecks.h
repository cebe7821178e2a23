// Checks of the records that are read straight onto the live objects: the player record and
// the team record (see RecordCheck.h).
#pragma once

#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/RecordCheck.h"

namespace game {

// An unknown language becomes English; licences that name no licence, or repeat one, are
// dropped; craft levels are brought into 0..100 and negative counters to 0.
void SanitizePlayer(Player& player, RecordCheck& check);

// An active hero that names no hero becomes None.
void SanitizeTeam(Team& team, RecordCheck& check);

}  // namespace game
