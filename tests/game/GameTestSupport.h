// Helpers for game tests: a throw-away content folder written by the test, a headless engine
// that reads only that folder, and a capture of the log lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/player/goods/Goods.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace gametest {

// A content folder under the temporary directory, removed when the test ends.
class TempContent {
public:
    const std::filesystem::path& root() const { return folder_.path(); }

    // Writes `text` to the file at `relative` ("Data/Items/A.json"), making folders as needed.
    void write(const std::string& relative, std::string_view text) const { folder_.write(relative, text); }

    // Writes the start of a PNG file (signature and header chunk): enough for the game to
    // know the picture and its size.
    void writePng(const std::string& relative, int width = 128, int height = 128) const {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (int v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
        bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
        write(relative, bytes);
    }

private:
    testing_support::TempFolder folder_;
};

using testing_support::LogCapture;

// The dimming layer is shown right behind `panel`, as its previous sibling.
inline bool DimmedBehind(const engine::GameObject* black, const engine::GameObject* panel) {
    return black && panel && black->activeSelf() && black->siblingIndex() + 1 == panel->siblingIndex();
}

// A headless engine reading only the given folders (the test's own content).
inline std::unique_ptr<engine::Engine> makeEngine(std::vector<std::filesystem::path> roots) {
    game::Goods::Instance().Reset();  // the player's goods of the test before are gone
    engine::EngineConfig config;
    config.resourceRoots = std::move(roots);
    auto e = std::make_unique<engine::Engine>(config);
    e->scenes().openEmpty("Test");
    return e;
}

}  // namespace gametest
