/*
 * Stores curve keys in time order and blends linearly between the two neighbours of a given time.
 * load replaces the old keys and feeds valid entries through add, which keeps the order that
 * evaluate depends on. Times outside the keyed range hold the first or last value, so locate only
 * runs strictly between them.
 */
#include "engine/particles/ParticleCurves.h"

#include <algorithm>

namespace engine {
namespace {

template <class K>
void insertSorted(std::vector<K>& keys, K key) {
    // upper_bound puts a key after others of equal time, so two keys at 0.5 keep their authored
    // order and form a step.
    auto it = std::upper_bound(keys.begin(), keys.end(), key.t, [](float t, const K& k) { return t < k.t; });
    keys.insert(it, key);
}

// Index of the first key after t, and the blend factor between it and the one before.
template <class K>
std::pair<std::size_t, float> locate(const std::vector<K>& keys, float t) {
    // Needs front.t < t < back.t, which both evaluate methods check first; otherwise i could run
    // past the end. For keys at 0, 0.3 and 1, t = 0.15 gives i = 1 and f = 0.5.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].t < t) ++i;
    const float span = keys[i].t - keys[i - 1].t;
    // Nearly coincident keys would divide by a tiny span, so the later key is taken whole.
    const float f = span > 1e-6f ? clamp01((t - keys[i - 1].t) / span) : 1.0f;
    return {i, f};
}

}  // namespace

void FloatCurve::add(float t, float value) { insertSorted(keys_, Key{t, value}); }

void FloatCurve::load(const Json& keys) {
    keys_.clear();
    if (!keys.is_array()) return;
    for (const Json& k : keys)
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number())
            add(k[0].get<float>(), k[1].get<float>());
}

float FloatCurve::evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    if (t <= keys_.front().t) return keys_.front().value;
    if (t >= keys_.back().t) return keys_.back().value;
    auto [i, f] = locate(keys_, t);
    return lerp(keys_[i - 1].value, keys_[i].value, f);
}

void ColorGradient::add(float t, Color color) { insertSorted(keys_, Key{t, color}); }

void ColorGradient::load(const Json& keys) {
    keys_.clear();
    if (!keys.is_array()) return;
    for (const Json& k : keys) {
        if (!k.is_array() || k.size() < 4 || !k[0].is_number()) continue;
        Color c;
        c.r = k[1].get<float>();
        c.g = k[2].get<float>();
        c.b = k[3].get<float>();
        c.a = k.size() > 4 ? k[4].get<float>() : 1.0f;
        add(k[0].get<float>(), c);
    }
}

Color ColorGradient::evaluate(float t) const {
    if (keys_.empty()) return Color::white();
    if (t <= keys_.front().t) return keys_.front().color;
    if (t >= keys_.back().t) return keys_.back().color;
    auto [i, f] = locate(keys_, t);
    const Color a = keys_[i - 1].color, b = keys_[i].color;
    return {lerp(a.r, b.r, f), lerp(a.g, b.g, f), lerp(a.b, b.b, f), lerp(a.a, b.a, f)};
}

}  // namespace engine
