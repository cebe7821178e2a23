// Registers the components of the heroes in the village (the hero place, the hero's figure,
// the recruitment and training panels and their entries) so content can name them.
#pragma once

namespace game {

void registerHeroComponents();

}  // namespace game
