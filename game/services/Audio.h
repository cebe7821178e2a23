// The game's one sound service: effects on the effect player (overlapping one-shots or
// one looping sound), music on the music player of the child "Music", a music change
// that fades out and back in, the global sound switch and the two volumes. Created once by the village
// start-up from the template "Audio/Audio"; it survives scene changes.
#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/SoundType.h"

namespace game {

class Audio : public engine::Component {
public:
    // The service, or nullptr before Create().
    static Audio* instance();

    // Creates the service from the template "Audio/Audio" when none exists yet.
    static void Create();

    // Pauses (false) or resumes (true) all sound of the game; what plays keeps its place.
    static void SetEnabled(bool state);
    // The player's volumes of the music and of the effects, 0 to 1, heard at once and kept in
    // the settings (PlayerSettings); the service starts with the kept ones.
    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    // The clip once on the effect player, over whatever it already plays.
    static void PlayOneTime(SoundType type);
    // One clip drawn uniformly from `start` to `end`, both included, played once.
    static void PlayRandomRange(SoundType start, SoundType end);
    // Loops the clip on the effect player when that is idle; otherwise does nothing.
    static void Play(SoundType type);
    // Ends the looping effect.
    static void Stop();
    // Fades the music out, switches to `type` and fades it back in (one second each way
    // from full volume).
    static void ChangeMusicFadeOut(SoundType type);

    engine::Handle<engine::AudioSource> mSound;  // the effect player, on this object
    engine::Handle<engine::AudioSource> mMusic;  // the music player, on the child "Music"

    // The clips of every sound (a missing clip is empty), filled once for the whole run.
    static std::array<std::shared_ptr<engine::SoundClip>, kSoundTypeCount>& mSounds();
    static const engine::SoundClip* clip(SoundType type);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Fades out, switches to nextMusic_ and fades back in.
    engine::Routine changeMusic();
    SoundType nextMusic_ = SoundType::CityBackground;
};

void registerAudioServiceComponents();

}  // namespace game
