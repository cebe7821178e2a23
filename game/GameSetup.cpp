#include "game/GameSetup.h"

#include "engine/core/EngineComponents.h"

namespace game {

void registerComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::registerEngineComponents();
}

}  // namespace game
