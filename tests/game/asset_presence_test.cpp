// Every picture, sound, material and template the game looks up by name is there: the
// icons of every item kind, skill, hero and enemy, the mission markers and language flags,
// every sound clip (playable, with a length), the portrait textures and the materials.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/SoundClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "game/core/EnemyType.h"
#include "game/core/HeroType.h"
#include "game/core/ItemType.h"
#include "game/core/SkillState.h"
#include "game/services/SoundType.h"

namespace {

// Builds asset paths from the names in the game's enums and looks each one up through a bare
// engine made anew for every test. A value added to one of those enums is therefore checked
// without touching the tests, and fails here until its asset exists. Pictures are only located as
// .png files, while sounds and materials are really loaded, so that clip lengths and the grayscale
// flag can be checked too.
class AssetPresence : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<engine::Engine>(); }
    void TearDown() override { engine_.reset(); }
    // A path without a file name, such as an empty one, counts as not found.
    bool picture(const std::string& path) { return engine_->resources().findFile(path, {".png"}).has_filename(); }
    std::unique_ptr<engine::Engine> engine_;
};

// E{} serves only to name the enum type. Names in `except` are matched whole and are meant for
// entries such as Count and None that have no picture.
template <class E>
std::vector<std::string> namesOf(std::initializer_list<std::string_view> except) {
    std::vector<std::string> out;
    for (const auto& e : game::EnumEntries(E{}))
        if (std::find(except.begin(), except.end(), e.name) == except.end()) out.emplace_back(e.name);
    return out;
}

TEST_F(AssetPresence, EveryIconTheGameLooksUpExists) {
    std::vector<std::string> paths;
    for (const auto& n : namesOf<game::ItemType>({"Count", "None"})) paths.push_back("Icons/" + n);
    for (const auto& n : namesOf<game::SkillState>({"None"})) paths.push_back("Icons/" + n);
    for (const auto& n : namesOf<game::HeroType>({"Count", "None"})) paths.push_back("Icons/Icon" + n);
    for (const auto& n : namesOf<game::EnemyType>({"None"})) paths.push_back("Icons/Enemy128/" + n);
    for (const char* n : {"CircleGreen", "CircleBrown", "CircleRed"}) paths.push_back(std::string("Icons/") + n);
    for (const char* n : {"EN", "PL", "DE"}) paths.push_back(std::string("Icons/language/") + n);
    for (const auto& n : namesOf<game::HeroType>({"Count", "None"})) paths.push_back("RenderTextures/" + n);
    // Guards the loop below, which would pass without checking anything if the enum tables came
    // back empty.
    EXPECT_GT(paths.size(), 200u);
    for (const auto& p : paths) EXPECT_TRUE(picture(p)) << "missing picture " << p;
}

TEST_F(AssetPresence, EverySoundClipExistsAndMusicIsLongerThanEffects) {
    for (const auto& e : game::EnumEntries(game::SoundType{})) {
        const std::string path = "Audio/" + std::string(e.name);
        auto clip = engine::SoundClip::load(path);
        ASSERT_NE(clip, nullptr) << "missing clip " << path;
        // A new music piece has to be named here, or it is held to the effects' limit of 5
        // seconds.
        const bool musicPiece = e.value == game::SoundType::CityBackground || e.value == game::SoundType::world_sea ||
                                e.value == game::SoundType::fightmusic;
        if (musicPiece) EXPECT_GT(clip->length, 20.0) << path;
        else EXPECT_LT(clip->length, 5.0) << path;
        EXPECT_GT(clip->length, 0.05) << path;
    }
    EXPECT_NE(engine_->resources().json("Audio/Audio"), nullptr) << "the audio player template";
}

TEST_F(AssetPresence, InterfaceAndPlantMaterialsExist) {
    auto grey = engine::Material::load("Materials/UIGrayscale");
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->grayscale);
    auto plain = engine::Material::load("Materials/DefaultUI");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->grayscale);
    for (const auto& n : namesOf<game::ItemType>({})) {
        // The size test leaves out an item called just "Seeds"; PumpkinSeeds, for example, needs
        // Materials/PumpkinSeeds.
        if (n.size() > 5 && n.ends_with("Seeds")) {
            EXPECT_NE(engine::Material::load("Materials/" + n), nullptr) << n;
        }
    }
}

}  // namespace
