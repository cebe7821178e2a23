/*
 * Simulates playback by time alone: a voice is a start time and a length, measured on a clock that
 * stops while sound is silenced. `play` records and counts each request, then adds a voice if one
 * is free. Ended voices stay in the list until the next `play`, so queries have to filter them
 * through `finished`. The record and the voices view path strings owned by the keys of `starts_`,
 * which is why those entries are not erased.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend() {
    played_.reserve(kRecordLimit);
    voices_.reserve(kVoices);
}

double SilentAudioBackend::clock() const {
    const double now = Time::unscaledTime();
    // While silenced, `now` cancels out and the clock stands still. Silenced at 10 and resumed at
    // 15, it reads 10 at time 12 and 15 at time 20.
    return now - pausedTotal_ - (silenced() ? now - pausedSince_ : 0.0);
}

void SilentAudioBackend::applySilence(bool silenced) {
    const double now = Time::unscaledTime();
    if (silenced) pausedSince_ = now;
    else pausedTotal_ += now - pausedSince_;
}

bool SilentAudioBackend::finished(const Voice& v) const { return !v.loop && clock() - v.startedAt >= v.length; }

std::string_view SilentAudioBackend::remember(const std::string& clipPath) {
    auto it = starts_.find(clipPath);
    if (it == starts_.end()) it = starts_.emplace(clipPath, 0).first;
    ++it->second;
    // Map keys do not move when the table rehashes, so this view stays valid as more clips are
    // added.
    return it->first;
}

void SilentAudioBackend::clearRecord() {
    played_.clear();
    // Counts are zeroed instead of clearing the map, because running voices still view its keys.
    for (auto& [clip, starts] : starts_) starts = 0;
}

VoiceId SilentAudioBackend::play(const SoundClip& clip, float volume, bool loop) {
    // Ended voices must go first, or they would take up slots and make this request fail.
    std::erase_if(voices_, [this](const Voice& v) { return finished(v); });
    const float vol = std::clamp(volume, 0.0f, 1.0f);
    // Counted before the check for a free voice, so refused requests count too.
    const std::string_view path = remember(clip.path);
    // Dropping half at once avoids shifting the record on every request: at 1024 entries the
    // oldest 512 go, and this one makes 513.
    if (played_.size() >= kRecordLimit)
        played_.erase(played_.begin(), played_.begin() + static_cast<std::ptrdiff_t>(kRecordLimit / 2));
    // Every voice busy: not played, as on the device (the request stays in the record).
    const bool voiceFree = voices_.size() < static_cast<std::size_t>(kVoices);
    played_.push_back({path, vol, loop, Time::unscaledTime(), !silenced() && voiceFree});
    if (!voiceFree) return 0;
    Voice v;
    v.id = next_++;
    v.clip = path;
    v.length = clip.length;
    // Taken from the pausable clock, so a voice started during silence has its full length left
    // when sound returns.
    v.startedAt = clock();
    v.volume = vol;
    v.loop = loop;
    voices_.push_back(v);
    return v.id;
}

const SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id && !finished(v)) return &v;
    return nullptr;
}

void SilentAudioBackend::stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const { return voice != 0 && find(voice) != nullptr; }

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_)
        if (v.id == voice) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

int SilentAudioBackend::count(const std::string& clipPath) const {
    const auto it = starts_.find(clipPath);
    return it == starts_.end() ? 0 : it->second;
}

std::vector<SilentAudioBackend::Sounding> SilentAudioBackend::sounding() const {
    std::vector<Sounding> out;
    for (const Voice& v : voices_)
        if (!finished(v)) out.push_back({v.clip, v.volume, v.loop});
    return out;
}

std::string SilentAudioBackend::clipOf(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? std::string(v->clip) : std::string();
}

float SilentAudioBackend::volumeOf(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0.0f;
}

}  // namespace engine
