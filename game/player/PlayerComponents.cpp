/*
 * Adds GameData to the engine's component types under its class name.
 */
#include "game/player/PlayerComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/player/GameData.h"

namespace game {

void registerPlayerComponents() { engine::ComponentTypes::add<GameData>("GameData"); }

}  // namespace game
