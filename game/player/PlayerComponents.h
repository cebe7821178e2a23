// Registers the components of player state and saving (the save component) by class name.
#pragma once

namespace game {

void registerPlayerComponents();

}  // namespace game
