/*
 * Draws a new damage factor from the engine's random range per call.
 */
#include "game/core/GlobalVariables.h"

#include "engine/core/Random.h"

namespace game {

float GlobalVariables::RandomDamageMultiplier() { return engine::Random::range(0.7f, 1.0f); }

}  // namespace game
