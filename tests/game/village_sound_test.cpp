// With sound on, the real village plays its music and a tap on a menu button is heard
// (checked against the silent back end's record); with sound off neither is heard.
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"
#include "tests/game/CityInterfaceFixture.h"
#include "game/services/Audio.h"

namespace {

class VillageSound : public gametest::CityInterfaceTest {
protected:
    engine::SilentAudioBackend& record() {
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        EXPECT_NE(b, nullptr);
        return *b;
    }
    bool looping(const std::string& clip) {
        for (const auto& s : record().sounding())
            if (s.loop && s.clip == clip) return true;
        return false;
    }
    bool heard(const std::string& clip) {
        for (const auto& p : record().played())
            if (p.clip == clip && p.heard) return true;
        return false;
    }
};

TEST_F(VillageSound, MusicPlaysAndAButtonClickIsHeard) {
    ASSERT_NE(game::Audio::instance(), nullptr) << "the village start-up creates the sound service";
    EXPECT_TRUE(looping("Audio/CityBackground"));
    EXPECT_TRUE(heard("Audio/CityBackground"));
    EXPECT_FALSE(heard("Audio/UIClick_Loud"));
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    eng->frames(2);
    EXPECT_TRUE(heard("Audio/UIClick_Loud"));
}

TEST_F(VillageSound, WithSoundOffTheClickIsNotHeard) {
    game::Audio::SetEnabled(false);
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    eng->frames(2);
    EXPECT_GE(record().count("Audio/UIClick_Loud"), 1);
    EXPECT_FALSE(heard("Audio/UIClick_Loud"));
    game::Audio::SetEnabled(true);
}

}  // namespace
