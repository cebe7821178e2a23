// Registers the input and camera components (GameInput itself has no state).
#pragma once

namespace game {

void registerInputComponents();

}  // namespace game
