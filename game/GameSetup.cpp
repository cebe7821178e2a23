#include "game/GameSetup.h"

#include "engine/core/EngineComponents.h"
#include "game/combat/CombatComponents.h"
#include "game/core/CoreComponents.h"
#include "game/services/Audio.h"
#include "game/services/ServiceComponents.h"
#include "game/ui/UiComponents.h"

namespace game {

void registerComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineComponents();
    registerCoreComponents();
    registerAudioServiceComponents();
    registerUiComponents();
    registerInputComponents();
    registerCombatComponents();
}

}  // namespace game
