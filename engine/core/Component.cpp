/*
 * Turns changes of the enabled flag into lifecycle calls and runs a component's routines through
 * the engine's scheduler. Both need an owner that is active in the hierarchy: on an inactive
 * object the flag is only stored, and a routine is refused with a warning.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

// Only the enabled flag is carried over. Owner, update slot and the awoken and started flags keep
// their defaults, so the copy goes through its own lifecycle.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->activeInHierarchy()) return;
    if (enabled) ComponentLifecycle::enable(*this);
    else ComponentLifecycle::disable(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // Like a hook, a routine needs a live object that is active in the hierarchy.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) {
        Log::warning("Routine not started: " + (owner_ ? owner_->path() : std::string("?")) + " is inactive");
        return {};
    }
    return Engine::get().routines().start(std::move(routine), this);
}

void Component::stopRoutine(RoutineHandle& handle) {
    if (handle && Engine::exists()) Engine::get().routines().stop(handle);
    handle = {};
}

void Component::stopAllRoutines() {
    if (Engine::exists()) Engine::get().routines().stopAllOf(this);
}

}  // namespace engine
