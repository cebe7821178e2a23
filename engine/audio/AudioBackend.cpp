/*
 * Merges the two pause flags into one silenced state and finds or installs the engine's back end.
 */
#include "engine/audio/AudioBackend.h"

#include <memory>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioBackend::setPaused(bool paused) {
    const bool before = silenced();
    paused_ = paused;
    // The hook runs only when the combined state flips: pausing while already suspended calls
    // nothing. By then `silenced()` gives the new value.
    if (silenced() != before) applySilence(silenced());
}

void AudioBackend::setSuspended(bool suspended) {
    const bool before = silenced();
    suspended_ = suspended;
    if (silenced() != before) applySilence(silenced());
}

AudioBackend& AudioBackend::current() {
    Engine& e = Engine::get();
    if (AudioBackend* b = e.service<AudioBackend>()) return *b;
    return e.setService<AudioBackend>(std::make_unique<SilentAudioBackend>());
}

}  // namespace engine
