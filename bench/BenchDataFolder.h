// The benchmarks play on a throw-away data and config folder of their own that holds a game
// whose first-play lesson is over: they measure the village a returning player sees, and never
// read or write the player's own saves. A benchmark that finds the lesson running after all
// reports an error instead of a figure.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/DataFolder.h"
#include "game/core/TutorialFlags.h"
#include "game/player/SaveFile.h"

namespace benchdata {

// Points the game at the folder (made once per run, removed when the run ends).
inline void UseOwnDataFolder() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "emberdeep-bench-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        const std::filesystem::path folder = made ? std::filesystem::path(made) : std::filesystem::path(pattern);
        std::filesystem::create_directories(folder / "data");
        std::filesystem::create_directories(folder / "config");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
        return folder;
    }();
    engine::DataFolder::setData(root / "data");
    engine::DataFolder::setConfig(root / "config");
    game::TutorialFlags over;
    over.IsActive = false;
    game::SerializeToJson(over, root / "data" / "Tutorial.json");
}

// After the scene has loaded: false, and the benchmark stopped with an error, when the lesson
// runs (the figures would be the lesson's, not the game's).
inline bool LessonIsOver(benchmark::State& state) {
    if (!game::TutorialFlags::Instance().IsActive) return true;
    state.SkipWithError("the first-play lesson is running: this would measure the lesson");
    return false;
}

}  // namespace benchdata
