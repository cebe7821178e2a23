#include "game/services/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace game::PlayerSettings {
namespace {

struct Key {
    const char* name;
    float lo, hi;
    const char* note;
};

constexpr Key kMusic{"MusicVolume", 0.0f, 1.0f, "Music volume, from 0 (silent) to 1 (full): the options panel's music slider."};
constexpr Key kEffects{"EffectsVolume", 0.0f, 1.0f,
                       "Sound effects volume, from 0 (silent) to 1 (full): the options panel's effects slider."};
constexpr Key kScale{"InterfaceScale", kMinInterfaceScale, kMaxInterfaceScale,
                     "Size of the interface against the window, from 0.75 to 1.25 (1: the layout fills the window)."};

// The key's value within its bounds; 1 when it is missing or not a number.
float get(const Key& key) {
    const float v = engine::SettingsStore::global().GetFloat(key.name, 1.0f);
    return std::isfinite(v) ? std::clamp(v, key.lo, key.hi) : 1.0f;
}

void set(const Key& key, float value) {
    engine::SettingsStore& store = engine::SettingsStore::global();
    store.SetFloat(key.name, std::isfinite(value) ? std::clamp(value, key.lo, key.hi) : 1.0f);
    store.SetComment(key.name, key.note);
}

}  // namespace

float MusicVolume() { return get(kMusic); }
float EffectsVolume() { return get(kEffects); }
float InterfaceScale() { return get(kScale); }
void SetMusicVolume(float volume) { set(kMusic, volume); }
void SetEffectsVolume(float volume) { set(kEffects, volume); }

void Keep() {
    // Every key is written, with its note, so that a person finds them all in the file.
    for (const Key* key : {&kMusic, &kEffects, &kScale}) set(*key, get(*key));
    try {
        engine::SettingsStore::global().Flush();
    } catch (const std::exception& e) {
        engine::Log::exception(e, "settings");
    }
}

}  // namespace game::PlayerSettings
