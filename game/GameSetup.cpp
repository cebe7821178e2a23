#include "game/GameSetup.h"

#include "engine/core/EngineComponents.h"
#include "game/core/CoreComponents.h"

namespace game {

void registerComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineComponents();
    registerCoreComponents();
}

}  // namespace game
