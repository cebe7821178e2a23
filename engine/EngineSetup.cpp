/*
 * Fills the ComponentTypes registry, Camera directly and the other types through their modules'
 * register functions, and hooks pointer taps up to colliders. It has to run before content that
 * names these types is loaded.
 */
#include "engine/EngineSetup.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/core/ComponentTypes.h"
#include "engine/interaction/PointerTaps.h"
#include "engine/nav/NavComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Camera.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// The component types of every engine module, so that content can name them.
void registerEngineComponents() {
    ComponentTypes::add<Camera>("Camera");
    registerPhysicsComponents();
    // Collider receives a plain function pointer, so the link between physics and pointer input is
    // made at this level.
    Collider::setEnableHook(&PointerTaps::installInputHook);
    registerParticleComponents();
    registerRenderComponents();
    ui::registerUiComponents();
    registerAnimComponents();
    registerAudioComponents();
    registerNavComponents();
    registerBehaviourComponents();
}

}  // namespace engine
