/*
 * Registers Animator and Animation under the names content uses; registerEngineComponents() calls
 * it during setup.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void registerAnimComponents() {
    ComponentTypes::add<Animator>("Animator");
    ComponentTypes::add<Animation>("Animation");
}

}  // namespace engine
