// A player of sound on a scene object: one current clip (played once or looping, with a
// volume that can change while it plays) and any number of overlapping one-shots.
// Switching the component on starts its clip when `playOnEnable`; switching it off
// silences it. Content:
//   { "type": "AudioSource", "clip": "Audio/CityBackground", "loop": true,
//     "playOnEnable": true, "volume": 0.8 }
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    std::shared_ptr<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;

    void load(const Json& props) override;

    float volume() const { return volume_; }
    // Clamped to 0..1; applies to the current clip at once.
    void setVolume(float volume);
    // The player's level for everything this source plays (a volume slider), 0..1: what is
    // heard is volume x level. Clamped; applies to the current clip at once and to the
    // one-shots started from then on.
    float level() const { return level_; }
    void setLevel(float level);

    // Starts the current clip from its beginning (stopping it first if it plays).
    void play();
    // Plays a clip once on top of whatever this source plays, at volume x `scale`.
    void playOneShot(const SoundClip& oneShot, float scale = 1);
    // Stops the current clip and every one-shot.
    void stop();
    // The current clip is sounding (one-shots do not count).
    bool isPlaying() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    VoiceId voice_ = 0;
    float volume_ = 1;
    float level_ = 1;
    std::vector<VoiceId> oneShots_;
};

}  // namespace engine
