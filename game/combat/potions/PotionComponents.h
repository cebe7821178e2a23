// Registers the potion cooldown indicators of the fight screen.
#pragma once

namespace game {

void registerPotionComponents();

}  // namespace game
