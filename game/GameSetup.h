// One entry point that prepares the game's part of the engine: every component type the
// game's scenes and templates name is registered here, subsystem by subsystem.
#pragma once

namespace game {

void registerComponents();

}  // namespace game
