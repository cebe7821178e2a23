// The sound service against the silent back end's record: music from the template, the
// effect player's one-shots, random picks, loops, the global switch, the music change and the
// player's two volumes.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/GameSetup.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SettingsStore.h"
#include "game/services/Audio.h"
#include "game/services/PlayerSettings.h"

using game::Audio;
using game::SoundType;

namespace {

// Drives the sound service's static calls and reads the outcome from the silent back end, which
// records each request, whether it was heard, and what is sounding now. Every test starts in an
// empty City scene with the service switched on and its village music looping. Time passes only
// through the engine's frames, counted at 60 to the second, so fades and clip ends are reached by
// stepping frames. Some tests skip the service and call the back end directly to check its record
// and its limit on voices.
class AudioService : public ::testing::Test {
protected:
    // The order matters: components are registered before the template is built, and the switch is
    // on before Create starts the music. The back end is fetched once the engine exists.
    void SetUp() override {
        game::registerComponents();
        engine_ = std::make_unique<engine::Engine>();
        engine_->scenes().openEmpty("City");
        Audio::SetEnabled(true);
        Audio::Create();
        ASSERT_NE(Audio::instance(), nullptr);
        backend_ = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        ASSERT_NE(backend_, nullptr);
    }
    void TearDown() override {
        engine_.reset();
        // The switch is static and outlives the engine, so a test that left it off would silence
        // the next one.
        Audio::SetEnabled(true);
    }
    // One-shots are left out, so a test can compare the whole list with the one music piece it
    // expects, which also shows that no older piece is still running.
    std::vector<std::string> looping() const {
        std::vector<std::string> out;
        for (const auto& s : backend_->sounding())
            if (s.loop) out.emplace_back(s.clip);
        return out;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::SilentAudioBackend* backend_ = nullptr;
};

TEST_F(AudioService, VillageMusicPlaysFromTheTemplateAndTheServiceIsMadeOnce) {
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/CityBackground"});
    // A second Create must not start the music again, hence the count of 1 below.
    Audio::Create();
    EXPECT_EQ(backend_->count("Audio/CityBackground"), 1);
    // It survives scene changes, music and all.
    engine_->scenes().loadNow("World");
    EXPECT_NE(Audio::instance(), nullptr);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/CityBackground"});
}

TEST_F(AudioService, OneShotsOverlapAndRandomRangesIncludeBothEnds) {
    Audio::PlayOneTime(SoundType::coins);
    Audio::PlayOneTime(SoundType::coins);
    EXPECT_EQ(backend_->count("Audio/coins"), 2);

    // The fixed seed makes the spread of picks repeatable.
    engine::Random::seed(7);
    std::map<std::string, int> picks;
    for (int i = 0; i < 600; ++i) {
        // Clearing first makes played()[0] the pick of this round.
        backend_->clearRecord();
        Audio::PlayRandomRange(SoundType::dwarf_city_1, SoundType::dwarf_city_hey);
        ASSERT_EQ(backend_->played().size(), 1u);
        ++picks[std::string(backend_->played()[0].clip)];
    }
    // The range spans three clips, so 600 picks give about 200 each. If either end were left out,
    // only two clips would turn up.
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [clip, n] : picks) EXPECT_NEAR(n, 200, 50) << clip;

    int hit = 0;
    for (int i = 0; i < 400; ++i) {
        backend_->clearRecord();
        Audio::PlayRandomRange(SoundType::hit, SoundType::hit2);
        hit += backend_->played()[0].clip == "Audio/hit";
    }
    // Two clips share 400 picks. With one end left out the count would be 0 or 400, far outside
    // 155 to 245.
    EXPECT_NEAR(hit, 200, 45);
}

TEST_F(AudioService, LoopingEffectKeepsTheFirstUntilStopped) {
    Audio::Play(SoundType::warrior_aura);
    // The looping effect player is busy, so this request is dropped, not queued: after Stop,
    // casting has to be asked for again.
    Audio::Play(SoundType::casting);
    engine_->frames(10);
    EXPECT_EQ(backend_->count("Audio/casting"), 0);
    EXPECT_TRUE(Audio::instance()->mSound->isPlaying());
    Audio::Stop();
    EXPECT_FALSE(Audio::instance()->mSound->isPlaying());
    Audio::Play(SoundType::casting);
    EXPECT_EQ(backend_->count("Audio/casting"), 1);
}

TEST_F(AudioService, SwitchedOffNothingIsHeardAndTheMusicResumesWhereItWas) {
    engine_->frames(30);
    Audio::SetEnabled(false);
    Audio::PlayOneTime(SoundType::UIClick_Loud);
    // A request made while switched off still enters the record, only with `heard` false.
    ASSERT_FALSE(backend_->played().empty());
    EXPECT_FALSE(backend_->played().back().heard);
    engine_->frames(600);  // ten seconds of silence do not use up the music
    Audio::ChangeMusicFadeOut(SoundType::world_sea);
    // 200 frames are 3.3 seconds, enough for a fade out and in. The change of piece goes through
    // even while the sound is off.
    engine_->frames(200);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/world_sea"});
    Audio::SetEnabled(true);
    Audio::PlayOneTime(SoundType::UIClick_Loud);
    EXPECT_TRUE(backend_->played().back().heard);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/world_sea"});
}

TEST_F(AudioService, MusicChangeFadesOutThenInOverTheFrameTime) {
    engine::AudioSource& m = *Audio::instance()->mMusic;
    // The timings below fit a volume moving by 1 per second: 30 frames from 0.5 to silence, then
    // 60 frames from silence to 1.
    m.setVolume(0.5f);
    Audio::ChangeMusicFadeOut(SoundType::fightmusic);
    // Half a second (30 frames of 1/60 s) to fade out from 0.5.
    engine_->frames(29);
    EXPECT_GT(m.volume(), 0.0f);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/CityBackground"});
    // This makes 32 frames in all, just past the 30 of the fade out. Stopping at 29 and 32 leaves
    // room for rounding in the summed frame times.
    engine_->frames(3);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/fightmusic"});
    // Then one second to come back to full volume.
    engine_->frames(50);
    EXPECT_LT(m.volume(), 1.0f);
    EXPECT_GT(m.volume(), 0.6f);
    engine_->frames(15);
    EXPECT_FLOAT_EQ(m.volume(), 1.0f);
    EXPECT_EQ(backend_->count("Audio/fightmusic"), 1);
}

// The sliders' volumes scale what is heard at once, music through its fades too, and the next
// start (a new service reading the settings kept) hears them the same; a hand-edited value
// out of bounds is taken at its bound.
TEST_F(AudioService, TheVolumesScaleWhatIsHeardAndComeBackAtTheNextStart) {
    const auto musicHeard = [&] {
        for (const auto& s : backend_->sounding())
            if (s.loop) return s.volume;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(musicHeard(), 1.0f);
    Audio::SetMusicVolume(0.25f);
    Audio::SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(musicHeard(), 0.25f);
    Audio::PlayOneTime(SoundType::coins);
    EXPECT_FLOAT_EQ(backend_->played().back().volume, 0.9f * 0.5f);  // the effect player's own 0.9
    Audio::ChangeMusicFadeOut(SoundType::world_sea);
    engine_->frames(200);
    EXPECT_FLOAT_EQ(musicHeard(), 0.25f);  // back to full, at the player's level

    game::PlayerSettings::Keep();
    const engine::SettingsStore kept(engine::DataFolder::configFile("settings.txt"));
    EXPECT_FLOAT_EQ(kept.GetFloat("MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(kept.GetFloat("EffectsVolume"), 0.5f);
    engine_.reset();
    SetUp();  // a new start: the service is made anew from the settings
    EXPECT_FLOAT_EQ(musicHeard(), 0.25f);
    Audio::PlayOneTime(SoundType::coins);
    EXPECT_FLOAT_EQ(backend_->played().back().volume, 0.9f * 0.5f);

    engine::SettingsStore::global().SetFloat("MusicVolume", 7.0f);
    engine::SettingsStore::global().SetFloat("EffectsVolume", -1.0f);
    EXPECT_FLOAT_EQ(game::PlayerSettings::MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(game::PlayerSettings::EffectsVolume(), 0.0f);
    engine::SettingsStore::global().DeleteAll();
}

TEST_F(AudioService, TwoChangesCloseTogetherEndOnTheLaterPiece) {
    Audio::ChangeMusicFadeOut(SoundType::world_sea);
    engine_->frames(5);
    // Five frames in, the first fade is still running. The later request must replace its target,
    // and the two fades must not leave the volume short of 1.
    Audio::ChangeMusicFadeOut(SoundType::fightmusic);
    engine_->frames(180);
    EXPECT_EQ(looping(), std::vector<std::string>{"Audio/fightmusic"});
    EXPECT_FLOAT_EQ(Audio::instance()->mMusic->volume(), 1.0f);
}

}  // namespace

// A long headless run plays sounds without end: the record keeps only the latest requests
// (the newest last), while the counts cover every start.
TEST_F(AudioService, TheRecordKeepsTheLatestRequestsAndCountsEveryStart) {
    backend_->clearRecord();
    const auto coins = engine::SoundClip::load("Audio/coins"), hit = engine::SoundClip::load("Audio/hit"),
               hit2 = engine::SoundClip::load("Audio/hit2");
    ASSERT_TRUE(coins && hit && hit2);
    // Over three times the limit, so old entries have to be dropped more than once.
    const int plays = static_cast<int>(engine::SilentAudioBackend::kRecordLimit) * 3 + 7;
    for (int i = 0; i < plays; ++i) backend_->play(i % 2 ? *hit : *coins, 1, false);
    backend_->play(*hit2, 1, false);
    const auto& record = backend_->played();
    EXPECT_LE(record.size(), engine::SilentAudioBackend::kRecordLimit);
    // The lower bound lets the back end drop old entries in batches rather than one by one.
    EXPECT_GE(record.size(), engine::SilentAudioBackend::kRecordLimit / 2);
    EXPECT_EQ(record.back().clip, "Audio/hit2");
    EXPECT_EQ(record[record.size() - 2].clip, (plays - 1) % 2 ? "Audio/hit" : "Audio/coins");
    // Even turns play coins and odd ones hit, so coins gets the extra play when the number is odd:
    // 7 plays would be 4 coins and 3 hits.
    EXPECT_EQ(backend_->count("Audio/coins"), (plays + 1) / 2);
    EXPECT_EQ(backend_->count("Audio/hit"), plays / 2);
    EXPECT_EQ(backend_->count("Audio/hit2"), 1);
    backend_->clearRecord();
    EXPECT_EQ(backend_->count("Audio/hit"), 0);
    EXPECT_TRUE(backend_->played().empty());
}

// As on the device, only so many sounds play at once: a request beyond is recorded but not
// heard, and a voice freed by a finished sound serves the next one.
TEST_F(AudioService, OnlySoManySoundsPlayAtOnce) {
    backend_->clearRecord();
    const auto clip = engine::SoundClip::load("Audio/coins");
    ASSERT_NE(clip, nullptr);
    int started = 0;
    for (int i = 0; i < 40; ++i) started += backend_->play(*clip, 1, false) != 0;
    // 32 voices; the village music holds one of its own.
    EXPECT_EQ(started, 32 - static_cast<int>(looping().size()));
    EXPECT_EQ(static_cast<int>(backend_->sounding().size()), 32);
    EXPECT_FALSE(backend_->played().back().heard);
    EXPECT_EQ(backend_->count("Audio/coins"), 40);
    engine_->frames(static_cast<int>(clip->length * 60) + 5);
    EXPECT_NE(backend_->play(*clip, 1, false), 0u);
    EXPECT_TRUE(backend_->played().back().heard);
}
