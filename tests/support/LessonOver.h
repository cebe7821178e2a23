// A data folder of a game whose first-play lesson is over and that holds nothing else: the
// village then opens as it always has for a returning player. (An empty data folder is a new
// game's, and a new game starts in the lesson.)
#pragma once

#include <filesystem>
#include <system_error>

#include "game/core/TutorialFlags.h"
#include "game/player/SaveFile.h"

namespace testing_support {

// Empties `folder` of its files: a new game's folder.
inline void StartAsANewGame(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file()) std::filesystem::remove(entry.path(), ec);
}

// Empties `folder` of its files and writes the lesson's record, finished, into it.
inline void StartWithTheLessonOver(const std::filesystem::path& folder) {
    StartAsANewGame(folder);
    game::TutorialFlags over;
    over.IsActive = false;
    game::SerializeToJson(over, folder / "Tutorial.json");
}

}  // namespace testing_support
