// Every icon the game looks up by name is shipped as a complete PNG of the size the interface
// lays it out at: item, skill, hero and enemy icons, the map markers and language flags under
// assets/Icons, and the interface's price, lock, pointer and button pictures under
// assets/UI/Icons. Names come from the real enumerations, so a new kind without an icon fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "game/core/EnemyType.h"
#include "game/core/EnumNames.h"
#include "game/core/HeroType.h"
#include "game/core/ItemType.h"
#include "game/core/text/Language.h"
#include "game/core/SkillState.h"

namespace game {
namespace {

struct PngHeader {
    bool valid = false;
    std::uint32_t width = 0, height = 0;
    std::string problem;
};

// The size comes from the engine's own header reader (signature and IHDR chunk); a complete
// file also ends with an IEND chunk (a cut-off file does not).
PngHeader ReadPng(const std::filesystem::path& file) {
    PngHeader h;
    int width = 0, height = 0;
    if (!engine::ui::Sprite::readPngSize(file, width, height)) {
        h.problem = "not a PNG with a header chunk";
        return h;
    }
    h.width = static_cast<std::uint32_t>(width);
    h.height = static_cast<std::uint32_t>(height);
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::array<char, 8> tail{};
    const bool ended = in.tellg() >= std::streamoff{8 + 25 + 12} && in.seekg(-8, std::ios::end) &&
                       in.read(tail.data(), tail.size()) && std::string_view(tail.data(), 4) == "IEND";
    if (!ended) {
        h.problem = "file does not end with IEND (cut off?)";
        return h;
    }
    h.valid = true;
    return h;
}

struct ExpectedIcon {
    std::string path;  // resource path, "Icons/Pumpkin"
    std::uint32_t width, height;
};

template <class E>
void AddEnumIcons(std::vector<ExpectedIcon>& out, const std::string& prefix, std::vector<std::string_view> skip,
                  std::uint32_t size) {
    for (const auto& entry : EnumEntries(E{})) {
        if (std::find(skip.begin(), skip.end(), entry.name) != skip.end()) continue;
        out.push_back({prefix + std::string(entry.name), size, size});
    }
}

std::vector<ExpectedIcon> EveryIconTheGameLooksUp() {
    std::vector<ExpectedIcon> icons;
    AddEnumIcons<ItemType>(icons, "Icons/", {"Count", "None"}, 128);
    AddEnumIcons<SkillState>(icons, "Icons/", {"None"}, 128);
    AddEnumIcons<HeroType>(icons, "Icons/Icon", {"Count", "None"}, 128);
    AddEnumIcons<EnemyType>(icons, "Icons/Enemy128/", {"None"}, 128);
    for (const char* marker : {"CircleGreen", "CircleBrown", "CircleRed"})
        icons.push_back({std::string("Icons/") + marker, 128, 128});
    static_assert(static_cast<int>(Language::Type::Count) == 3, "a new language needs its flag here");
    for (const char* language : {"EN", "PL", "DE"})
        icons.push_back({std::string("Icons/language/") + language, 128, 96});
    // The interface's own pictures: prices, locks, the lesson's pointer, buttons.
    for (const char* picture : {"Gold", "Diamond", "Lock", "Check", "Close", "Back", "TutorialArrow"})
        icons.push_back({std::string("UI/Icons/") + picture, 96, 96});
    return icons;
}

class IconAssetsTest : public ::testing::Test {
protected:
    engine::Resources resources{engine::Resources::defaultRoots()};
};

TEST_F(IconAssetsTest, EveryLookedUpIconIsAPngOfItsSize) {
    const auto icons = EveryIconTheGameLooksUp();
    // 167 item kinds, 15 skills, 5 heroes, 20 enemies, 3 markers, 3 flags, 7 interface pictures.
    ASSERT_EQ(icons.size(), 167u + 15u + 5u + 20u + 3u + 3u + 7u);
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.path);
        ASSERT_TRUE(resources.exists(icon.path)) << "missing icon";
        const auto file = resources.findFile(icon.path, {".png"});
        ASSERT_FALSE(file.empty()) << "no .png file";
        const PngHeader png = ReadPng(file);
        EXPECT_TRUE(png.valid) << png.problem;
        EXPECT_EQ(png.width, icon.width);
        EXPECT_EQ(png.height, icon.height);
    }
}

// The content registry finds icons by file name alone, subfolders included, so two pictures
// with the same name anywhere under Icons would make a lookup pick one of them by chance.
TEST_F(IconAssetsTest, IconNamesAreUniqueAcrossFolders) {
    std::map<std::string, std::vector<std::string>> byName;
    for (const std::string& path : resources.list("Icons", {".png"}))
        byName[std::filesystem::path(path).filename().string()].push_back(path);
    ASSERT_FALSE(byName.empty());
    for (const auto& [name, paths] : byName) {
        std::string all;
        for (const auto& p : paths) all += p + " ";
        EXPECT_EQ(paths.size(), 1u) << name << " is at: " << all;
    }
}

}  // namespace
}  // namespace game
