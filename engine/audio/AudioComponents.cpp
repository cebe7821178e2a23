/*
 * Registers the AudioSource component class under the name that content uses.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void registerAudioComponents() { ComponentTypes::add<AudioSource>("AudioSource"); }

}  // namespace engine
