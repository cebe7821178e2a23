/*
 * Publishes the fight state that awoke last as `running`.
 */
#include "game/creatures/FightState.h"

namespace game {

void FightState::awake() { running = engine::Handle<FightState>(this); }

void FightState::onDestroy() {
    // A newer state may already have taken over `running`; it must stay.
    if (running.get() == this) running = {};
}

}  // namespace game
