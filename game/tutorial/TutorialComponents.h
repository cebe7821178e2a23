// Registers the lesson's components with the engine.
#pragma once

namespace game {

void registerTutorialComponents();

}  // namespace game
