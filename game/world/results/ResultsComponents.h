// Registers the panels that close a fight.
#pragma once

namespace game {

void registerResultsComponents();

}  // namespace game
