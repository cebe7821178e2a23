/*
 * Parses keyed clips from JSON and samples their tracks at a given time. Loading is tolerant: a
 * bad key or track is logged and skipped, and the rest of the clip stays usable. Sampling relies
 * on what loading establishes, namely keys sorted by time and a length above 0.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool readKey(const Json& k, float& t, Vec3& v) {
    if (!k.is_array() || k.size() != 4) return false;
    for (const Json& e : k)
        if (!e.is_number()) return false;
    t = k[0].get<float>();
    v = {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()};
    return true;
}

template <class K>
void readKeys(const Json& track, const char* channel, std::vector<K>& out, std::string_view path, bool euler) {
    auto it = track.find(channel);
    if (it == track.end()) return;
    if (!it->is_array()) {
        Log::error("Animation " + std::string(path) + ": " + channel + " keys must be a list");
        return;
    }
    for (const Json& k : *it) {
        float t;
        Vec3 v;
        if (!readKey(k, t, v)) {
            Log::error("Animation " + std::string(path) + ": a " + channel + " key is not [time, x, y, z]");
            continue;
        }
        if constexpr (std::is_same_v<K, AnimationClip::QuatKey>) out.push_back({t, euler ? Quat::euler(v) : Quat{}});
        else out.push_back({t, v});
    }
    // locate() needs ascending times. The stable sort keeps the authored order of keys with equal
    // times, so two keys at one time make a jump from the first value to the second.
    std::stable_sort(out.begin(), out.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

// Finds the later key of the pair around t and the fraction between them. Callers must ensure that
// t lies strictly between the first and last key times, which keeps i in range. With keys at 0,
// 0.4 and 0.8, t = 0.5 gives index 2 and fraction 0.25.
template <class K>
std::pair<std::size_t, float> locate(const std::vector<K>& keys, float t) {
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const float span = keys[i].time - keys[i - 1].time;
    return {i, span > 1e-6f ? clamp01((t - keys[i - 1].time) / span) : 1.0f};
}

Vec3 sampleVec(const std::vector<AnimationClip::Vec3Key>& keys, float t, Vec3 fallback) {
    if (keys.empty()) return fallback;
    // Outside the keyed range the nearest end key holds; a single key is thus constant.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto [i, f] = locate(keys, t);
    return lerp(keys[i - 1].value, keys[i].value, f);
}

Quat sampleQuat(const std::vector<AnimationClip::QuatKey>& keys, float t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto [i, f] = locate(keys, t);
    return slerp(keys[i - 1].value, keys[i].value, f);
}

}  // namespace

// Never returns null: JSON that is not an object yields a clip without tracks at the default
// length.
std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& json, std::string_view path) {
    auto clip = std::make_shared<AnimationClip>();
    const std::size_t slash = path.rfind('/');
    clip->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!json.is_object()) {
        Log::error("Animation " + std::string(path) + " is not an object");
        return clip;
    }
    readField(json, "length", clip->length);
    readField(json, "loop", clip->loop);
    if (clip->length <= 0) {
        Log::error("Animation " + std::string(path) + ": length must be above 0");
        // wrapTime() takes a remainder by the length and clamps to it, so it must stay positive.
        clip->length = 1.0f;
    }
    if (auto tracks = json.find("tracks"); tracks != json.end() && tracks->is_array()) {
        for (const Json& tj : *tracks) {
            Track t;
            if (!readField(tj, "part", t.part) || t.part.empty()) {
                Log::error("Animation " + std::string(path) + ": a track names no part");
                continue;
            }
            readKeys(tj, "position", t.position, path, false);
            readKeys(tj, "rotation", t.rotation, path, true);
            readKeys(tj, "scale", t.scale, path, false);
            clip->tracks.push_back(std::move(t));
        }
    }
    return clip;
}

float AnimationClip::wrapTime(float time) const {
    if (loop) {
        const float t = std::fmod(time, length);
        // fmod keeps the sign of the time: with length 0.8, 2.0 wraps to 0.4, while -0.2 needs the
        // length added to become 0.6.
        return t < 0 ? t + length : t;
    }
    return std::clamp(time, 0.0f, length);
}

PartOffset AnimationClip::sample(const Track& track, float clipTime) const {
    PartOffset o;
    // A channel without keys falls back to no offset, no turn and scale one, leaving that part of
    // the rest pose alone.
    o.position = sampleVec(track.position, clipTime, Vec3{});
    o.rotation = sampleQuat(track.rotation, clipTime);
    o.scale = sampleVec(track.scale, clipTime, Vec3::one());
    return o;
}

}  // namespace engine
