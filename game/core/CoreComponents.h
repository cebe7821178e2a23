// Registers the component types of the core subsystem (start-up) by their class names.
#pragma once

namespace game {

void registerCoreComponents();

}  // namespace game
