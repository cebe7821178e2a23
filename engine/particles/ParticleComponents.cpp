/*
 * Binds the ParticleSystem class to the type name "ParticleSystem" in ComponentTypes.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void registerParticleComponents() { ComponentTypes::add<ParticleSystem>("ParticleSystem"); }

}  // namespace engine
