// The save files one save writes, put in place together (engine/storage/FileSet.h): every
// file written to a temporary file and flushed, then the commit mark "Saves.commit" in the
// data folder, then the renames. A start finishes a save that was committed and removes the
// temporary files of one that was not, so the data folder always holds one whole save, old or
// new. The world map's save of the player record alone is a set of one.
#pragma once

#include <string_view>

#include "engine/storage/FileSet.h"
#include "game/player/SaveFile.h"

namespace game {

// The commit mark's name in the data folder.
inline constexpr std::string_view kSaveSetMark = "Saves.commit";

class SaveSet {
public:
    SaveSet();

    // Writes the record's file text to a temporary file beside the save file `name`
    // ("/Player.json"). Throws StorageError or JsonError.
    template <engine::JsonRecord T>
    void Add(std::string_view name, const T& record) {
        Add(name, SaveFileText(record));
    }
    void Add(std::string_view name, std::string_view fileText);

    // Moves aside whatever stands at a save file's place and is not a file (a folder, a pipe, a
    // link to nothing), as a load would, and then puts the set in place. Throws StorageError;
    // before the commit mark nothing has changed.
    void Commit();

private:
    engine::FileSet set_;
};

// Finishes a save that was committed when the game stopped (see above), moving aside what is
// not a file where one of its files goes. Logs what it did; false (logged) when the save could
// not be finished, and then its temporary files must stay for the next try.
bool FinishInterruptedSave();

}  // namespace game
