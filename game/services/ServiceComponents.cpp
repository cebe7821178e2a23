/*
 * Enters the camera and system input components in the engine's type registry, each under a text
 * key spelled like its C++ class.
 */
#include "game/services/ServiceComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/services/CameraControl.h"
#include "game/services/CameraController.h"
#include "game/services/SystemInput.h"

namespace game {

void registerInputComponents() {
    engine::ComponentTypes::add<CameraController>("CameraController");
    engine::ComponentTypes::add<SystemInput>("SystemInput");
    engine::ComponentTypes::add<CameraControl>("CameraControl");
}

}  // namespace game
