// Registers the village start-up components (City, Loading) by their class names.
#pragma once

namespace game {

void registerStartupComponents();

}  // namespace game
