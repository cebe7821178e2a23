// Registers the world map's components with the engine.
#pragma once

namespace game {

void registerWorldComponents();

}  // namespace game
