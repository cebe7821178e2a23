/*
 * Plays sound clips on SDL_mixer channels and hands out an id for each started sound. play() gets
 * the decoded clip from chunk(), starts it on a free channel and notes the id in channelVoice_;
 * the calls that take an id find the channel again through channelOf(). A sound that ends by
 * itself leaves its id in the table until the channel is reused.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/SoundClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = AudioBackend::kVoices;
// Adding 0.5 before the cast rounds to the nearest step: 0.3 of 128 is 38.4 and gives 38.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

void SdlAudioBackend::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

SdlAudioBackend::SdlAudioBackend() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("no audio system: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied first, because shutting SDL audio down could replace the message.
        const std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device: " + why);
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    Log::info(std::string("Audio device opened with ") + SDL_GetCurrentAudioDriver());
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the mixer is open; left to the member's own destructor, they
    // would go after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunk(const SoundClip& clip) {
    const std::string& key = clip.file.native();  // no copy: a play in every frame allocates nothing
    auto it = chunks_.find(key);
    if (it == chunks_.end()) {
        Mix_Chunk* c = Mix_LoadWAV(key.c_str());
        if (!c) Log::error("Cannot decode " + key + ": " + Mix_GetError());
        // A failed clip is stored as null, so it is neither decoded nor logged again.
        it = chunks_.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(c)).first;
    }
    return it->second.get();
}

VoiceId SdlAudioBackend::play(const SoundClip& clip, float volume, bool loop) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy
    // A channel keeps the volume of its previous sound, so each start sets it.
    Mix_Volume(ch, mixVolume(volume));
    // Mix_Pause(-1) does not cover sounds started later.
    if (silenced()) Mix_Pause(ch);
    const VoiceId id = next_++;
    channelVoice_[static_cast<std::size_t>(ch)] = id;
    return id;
}

// The Mix_Playing test weeds out ids of finished sounds; a paused channel still counts as playing.
int SdlAudioBackend::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (std::size_t i = 0; i < channelVoice_.size(); ++i)
        if (channelVoice_[i] == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
    return -1;
}

void SdlAudioBackend::stop(VoiceId voice) {
    const int ch = channelOf(voice);
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
}

bool SdlAudioBackend::isPlaying(VoiceId voice) const { return channelOf(voice) >= 0; }

void SdlAudioBackend::setVolume(VoiceId voice, float volume) {
    const int ch = channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void SdlAudioBackend::applySilence(bool silenced) {
    if (silenced) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
