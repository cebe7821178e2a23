/*
 * Adds up frame times from zero at each activation, so a reused pooled object gets its full
 * second.
 */
#include "game/creatures/AutoDestroy.h"

#include "engine/core/Time.h"
#include "game/creatures/PoolManager.h"

namespace game {

void AutoDestroy::onEnable() { mTime = 0; }

void AutoDestroy::update() {
    mTime += engine::Time::deltaTime();
    if (mTime > 1.0f) PoolManager::Destroy(&gameObject());
}

}  // namespace game
