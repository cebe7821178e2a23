// What keeps a save from losing anything: the save files that must not be written over, and
// how the last save went.
//
// A file that is there but could not be read, nor kept aside, is held: as long as any file
// is held no save writes anything (the nine files are one set, and the held file's part of
// the game would not match the rest), the log says why at every save and the player is told
// once. A later load that finds the file readable, or gone, lets it go. A save that fails
// (a full disk, a folder that cannot be written) is told to the player once per run, and the
// game's exit code says whether the last save failed. The notices give paths under the home
// folder as "~/...".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct HeldSaveFile {
    std::string Name;    // "Player.json"
    std::string Reason;  // why it is held
};

class SaveGuard {
public:
    // Holds the file (its name in the data folder) and tells the player.
    static void Hold(std::string_view name, const std::string& reason);
    static void Release(std::string_view name);
    static const std::vector<HeldSaveFile>& Held();

    // The file could not be used and was to be kept aside as `aside`: tells the player where
    // the copy is (`repaired`: its values were mended, else that part starts anew) and lets
    // the file go; holds it when `aside` is empty (no copy could be made).
    static void KeptAside(std::string_view name, const std::filesystem::path& aside, bool repaired = false);

    // A save has ended; a failed one is told to the player (once per run) unless `quiet`.
    static void SaveEnded(bool succeeded, bool quiet = false);
    static bool LastSaveFailed();

    // A fresh run (tests).
    static void Reset();
};

}  // namespace game
