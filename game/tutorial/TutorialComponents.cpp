/*
 * Enters the lesson object, its panel and its 3D arrow in the engine's table of component types,
 * each under its own name.
 */
#include "game/tutorial/TutorialComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/tutorial/ArrowWorld.h"
#include "game/tutorial/PanelTutorial.h"
#include "game/tutorial/Tutorial.h"

namespace game {

void registerTutorialComponents() {
    engine::ComponentTypes::add<Tutorial>("Tutorial");
    engine::ComponentTypes::add<PanelTutorial>("PanelTutorial");
    engine::ComponentTypes::add<ArrowWorld>("ArrowWorld");
}

}  // namespace game
