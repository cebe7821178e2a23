/*
 * Keeps one service object behind a static handle and turns static calls into work on its two
 * audio sources. Create builds the object from its template; awake claims the handle, finds or
 * adds the sources, fills the clip table and applies the stored switch and volumes. The playing
 * calls look the service up each time and do nothing without one. The clip table is static, so it
 * outlives the service object.
 */
#include "game/services/Audio.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/services/AudioButton.h"
#include "game/services/PlayerSettings.h"

namespace game {
namespace {
engine::Handle<Audio>& service() {
    static engine::Handle<Audio> h;
    return h;
}
bool gEnabled = true;
}  // namespace

std::array<std::shared_ptr<engine::SoundClip>, kSoundTypeCount>& Audio::mSounds() {
    static std::array<std::shared_ptr<engine::SoundClip>, kSoundTypeCount> sounds;
    return sounds;
}

const engine::SoundClip* Audio::clip(SoundType type) {
    const int i = static_cast<int>(type);
    // A value outside the table gives nullptr instead of an index past the array, and so does a
    // sound whose clip is missing. The array keeps ownership.
    if (i < 0 || i >= kSoundTypeCount) return nullptr;
    return mSounds()[static_cast<std::size_t>(i)].get();
}

Audio* Audio::instance() { return service().get(); }

void Audio::Create() {
    if (instance()) return;
    const engine::Json* description = engine::Engine::get().resources().json("Audio/Audio");
    if (!description) {
        engine::ContentProblems::report("Object: Audio/Audio not founded", engine::LogLevel::Warning);
        return;
    }
    engine::GameObject& o = engine::Templates::fromDescription(*description, nullptr, "Audio/Audio");
    if (!o.getComponent<Audio>()) o.addComponent<Audio>();
}

void Audio::awake() {
    // A second service destroys its whole object before touching the handle, so the first one
    // stays in charge.
    if (instance() && instance() != this) {
        engine::GameObject::destroy(&gameObject());
        return;
    }
    service() = engine::Handle<Audio>(this);
    engine::AudioSource* sound = getComponent<engine::AudioSource>();
    mSound = engine::Handle(sound ? sound : &gameObject().addComponent<engine::AudioSource>());
    engine::GameObject* music = gameObject().find("Music");
    if (!music) music = &engine::GameObject::create("Music", &gameObject());
    engine::AudioSource* musicPlayer = music->getComponent<engine::AudioSource>();
    mMusic = engine::Handle(musicPlayer ? musicPlayer : &music->addComponent<engine::AudioSource>());

    // The clip map is filled once for the whole run; a new engine (tests) loads afresh.
    auto& sounds = mSounds();
    // One loaded clip is enough for the table to count as filled, so a later service reuses it.
    const bool empty = std::all_of(sounds.begin(), sounds.end(), [](const auto& c) { return !c; });
    if (empty)
        for (const auto& e : EnumEntries(SoundType{}))
            sounds[static_cast<std::size_t>(e.value)] = engine::SoundClip::load("Audio/" + std::string(e.name));
    gameObject().dontDestroyOnLoad();
    // The switch may have been set while no engine existed; gEnabled has carried it until now.
    engine::AudioBackend::current().setPaused(!gEnabled);
    mSound->setLevel(PlayerSettings::EffectsVolume());
    mMusic->setLevel(PlayerSettings::MusicVolume());
}

void Audio::onDestroy() {
    // A duplicate rejected by awake must not clear the handle of the service in charge.
    if (instance() == this) service().reset();
}

void Audio::SetEnabled(bool state) {
    gEnabled = state;
    if (engine::Engine::exists()) engine::AudioBackend::current().setPaused(!state);
}

void Audio::SetMusicVolume(float volume) {
    PlayerSettings::SetMusicVolume(volume);
    if (Audio* a = instance())
        if (engine::AudioSource* music = a->mMusic.get()) music->setLevel(PlayerSettings::MusicVolume());
}

void Audio::SetEffectsVolume(float volume) {
    PlayerSettings::SetEffectsVolume(volume);
    if (Audio* a = instance())
        if (engine::AudioSource* sound = a->mSound.get()) sound->setLevel(PlayerSettings::EffectsVolume());
}

void Audio::PlayOneTime(SoundType type) {
    Audio* a = instance();
    const engine::SoundClip* c = clip(type);
    if (engine::AudioSource* sound = a && c ? a->mSound.get() : nullptr) sound->playOneShot(*c);
}

void Audio::PlayRandomRange(SoundType start, SoundType end) {
    const int lo = static_cast<int>(start), hi = static_cast<int>(end);
    if (hi < lo) return;
    // The draw excludes its upper end, hence the + 1: start 3 and end 5 call range(3, 6), which
    // gives 3, 4 or 5.
    PlayOneTime(static_cast<SoundType>(engine::Random::range(lo, hi + 1)));
}

void Audio::Play(SoundType type) {
    Audio* a = instance();
    engine::AudioSource* sound = a ? a->mSound.get() : nullptr;
    if (!sound || sound->isPlaying()) return;
    const engine::SoundClip* c = clip(type);
    // The table is indexed only after clip() has found the type within range.
    sound->clip = c ? mSounds()[static_cast<std::size_t>(type)] : nullptr;
    sound->loop = true;
    sound->play();
}

void Audio::Stop() {
    Audio* a = instance();
    engine::AudioSource* sound = a ? a->mSound.get() : nullptr;
    if (!sound) return;
    sound->loop = false;
    sound->stop();
}

void Audio::ChangeMusicFadeOut(SoundType type) {
    if (Audio* a = instance()) {
        // Stored on the service, so a request made during a fade-out replaces the piece that fade
        // will switch to.
        a->nextMusic_ = type;
        a->startRoutine(a->changeMusic());
    }
}

engine::Routine Audio::changeMusic() {
    // Real frame time, so a paused fight (time scale 0) cannot hold the change up.
    while (mMusic && mMusic->volume() > 0) {
        // The volume falls by the seconds passed: from 1, frames of 0.02 s take about 50 steps.
        // Only the volume moves; the level, set from the player's settings, is left alone.
        mMusic->setVolume(mMusic->volume() - engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame();
    }
    if (!mMusic) co_return;
    // Changes running side by side all switch to the piece asked for last.
    mMusic->clip = clip(nextMusic_) ? mSounds()[static_cast<std::size_t>(nextMusic_)] : nullptr;
    mMusic->setEnabled(false);
    co_await engine::NextFrame();
    // The source may have gone during the wait, so the handle is tested again.
    if (!mMusic) co_return;
    mMusic->setEnabled(true);
    if (!mMusic->isPlaying()) mMusic->play();
    while (mMusic && mMusic->volume() < 1) {
        mMusic->setVolume(mMusic->volume() + engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame();
    }
}

void registerAudioServiceComponents() {
    engine::ComponentTypes::add<Audio>("Audio");
    engine::ComponentTypes::add<AudioButton>("AudioButton");
}

}  // namespace game
