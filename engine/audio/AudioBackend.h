// Where sound goes: the audio device on the desktop, or the silent back end of headless
// runs and tests, which plays nothing but keeps a record of everything it was asked to
// play. The running engine holds one as the service `AudioBackend`; without one a
// silent back end is installed on first use.
//
// A voice is one playing clip (a one-shot, a looping effect, a music piece). Pausing is
// global: `setPaused` is the game's sound switch, `setSuspended` the application being
// in the background; sound is heard only when neither holds.
#pragma once

#include <cstdint>

namespace engine {

class SoundClip;

using VoiceId = std::uint32_t;  // 0 names no voice

class AudioBackend {
public:
    // Voices that sound at once, as the device mixes them; a request beyond is not played.
    static constexpr int kVoices = 32;

    virtual ~AudioBackend() = default;

    // Starts a clip at a volume in 0..1; returns 0 when it cannot be played (no free voice).
    virtual VoiceId play(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    // Still sounding (a paused voice counts as playing).
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;

    void setPaused(bool paused);
    void setSuspended(bool suspended);
    bool paused() const { return paused_; }
    bool suspended() const { return suspended_; }
    bool silenced() const { return paused_ || suspended_; }

    // The back end of the running engine (installing a silent one when it has none).
    static AudioBackend& current();

protected:
    // Called when `silenced()` changes.
    virtual void applySilence(bool silenced) = 0;

private:
    bool paused_ = false;
    bool suspended_ = false;
};

}  // namespace engine
