/*
 * Plays one main voice and a list of overlapping one-shots through the running engine's back end.
 * Volume and level are stored separately, and their product is what the back end receives. Without
 * an engine, playing and stopping do nothing, though the volume setters still store their values.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

// Voice ids are left out, so a copy cannot stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      playOnEnable(other.playOnEnable),
      volume_(other.volume_),
      level_(other.level_) {}

void AudioSource::load(const Json& props) {
    std::string path;
    if (readField(props, "clip", path)) clip = path.empty() ? nullptr : SoundClip::load(path);
    readField(props, "loop", loop);
    readField(props, "playOnEnable", playOnEnable);
    float v = volume_;
    if (readField(props, "volume", v)) setVolume(v);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ && Engine::exists()) AudioBackend::current().setVolume(voice_, volume_ * level_);
}

void AudioSource::setLevel(float level) {
    level_ = std::clamp(level, 0.0f, 1.0f);
    // Re-sends the product for the main voice; one-shots keep their starting volume.
    setVolume(volume_);
}

void AudioSource::play() {
    if (!Engine::exists()) return;
    AudioBackend& b = AudioBackend::current();
    // Stopping first keeps a restart from leaving the old voice sounding with its id lost.
    if (voice_) b.stop(voice_);
    voice_ = clip ? b.play(*clip, volume_ * level_, loop) : 0;
}

void AudioSource::playOneShot(const SoundClip& oneShot, float scale) {
    if (!Engine::exists()) return;
    AudioBackend& b = AudioBackend::current();
    std::erase_if(oneShots_, [&b](VoiceId v) { return !b.isPlaying(v); });
    // Room for as many overlapping one-shots as can sound at once: never grown mid-fight.
    if (oneShots_.capacity() == 0) oneShots_.reserve(AudioBackend::kVoices);
    // Volume 0.5, level 0.5 and scale 2 (clamped to 1) give 0.25; a refused play returns 0 and is
    // not listed.
    if (VoiceId v = b.play(oneShot, volume_ * level_ * std::clamp(scale, 0.0f, 1.0f), false)) oneShots_.push_back(v);
}

void AudioSource::stop() {
    if (!Engine::exists()) return;
    AudioBackend& b = AudioBackend::current();
    if (voice_) b.stop(voice_);
    voice_ = 0;
    for (VoiceId v : oneShots_) b.stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && Engine::exists() && AudioBackend::current().isPlaying(voice_); }

void AudioSource::onEnable() {
    if (playOnEnable && clip) play();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
