// The back end of headless runs and tests: nothing is heard, but the latest requests are
// kept in order (`played()`) and every clip's starts are counted, and voices run for their
// clip's length on the engine's unscaled clock, standing still while sound is paused, so
// "is it still playing" and "what is playing now" have the same answers as on a device.
// A long headless run (a benchmark, the autopilot) plays sounds without end: the record
// keeps only the latest requests, and nothing here allocates once every clip was heard.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string_view clip;  // resource path ("Audio/coins"), valid while the back end lives
        float volume = 1;
        bool loop = false;
        double time = 0;   // engine time (unscaled) of the request
        bool heard = false;  // sound was on and a voice was free when it started
    };

    VoiceId play(const SoundClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;

    SilentAudioBackend();

    // The latest requests, oldest first: at most kRecordLimit; when the record is full its
    // older half is let go.
    static constexpr std::size_t kRecordLimit = 1024;
    const std::vector<Played>& played() const { return played_; }
    // Forgets the record and the counts.
    void clearRecord();
    // How many times a clip was started (since the last clearRecord).
    int count(const std::string& clipPath) const;
    // The clip paths sounding now (in start order), with their volumes.
    struct Sounding {
        std::string_view clip;
        float volume;
        bool loop;
    };
    std::vector<Sounding> sounding() const;
    // The clip of a voice ("" when it is not playing) and its volume.
    std::string clipOf(VoiceId voice) const;
    float volumeOf(VoiceId voice) const;

protected:
    void applySilence(bool silenced) override;

private:
    struct Voice {
        VoiceId id = 0;
        std::string_view clip;
        double length = 0;
        double startedAt = 0;  // on the audio clock
        float volume = 1;
        bool loop = false;
    };
    double clock() const;  // engine unscaled time minus the time spent paused
    const Voice* find(VoiceId id) const;
    bool finished(const Voice& v) const;
    // The clip path kept once (the key of its count), which the record and voices view.
    std::string_view remember(const std::string& clipPath);

    std::unordered_map<std::string, int> starts_;  // clip path -> starts; never erased
    std::vector<Played> played_;
    mutable std::vector<Voice> voices_;
    VoiceId next_ = 1;
    double pausedTotal_ = 0;
    double pausedSince_ = 0;
};

}  // namespace engine
