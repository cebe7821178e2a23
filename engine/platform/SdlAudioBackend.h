// The audio device back end (SDL2_mixer): every voice is a mixer channel; clips are
// decoded on first use and kept. Global pause pauses every channel.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; throws std::runtime_error when there is none.
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId play(const SoundClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;

protected:
    void applySilence(bool silenced) override;

private:
    int channelOf(VoiceId voice) const;
    Mix_Chunk* chunk(const SoundClip& clip);

    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::vector<VoiceId> channelVoice_;  // which voice each channel plays
    VoiceId next_ = 1;
};

}  // namespace engine
