/*
 * Keeps, in one state shared by the whole process, the list of held save files and the result of
 * the last save, and posts the player's notices about both. KeptAside turns the outcome of setting
 * a file aside into either Release or Hold. Nothing here blocks a save by itself: the code that
 * saves has to ask Held() first and report back through SaveEnded.
 */
#include "game/player/SaveGuard.h"

#include <algorithm>
#include <cstdlib>

#include "engine/storage/DataFolder.h"
#include "game/core/text/Notices.h"

namespace game {

namespace {

struct GuardState {
    std::vector<HeldSaveFile> held;
    bool lastSaveFailed = false;
};

GuardState& State() {
    static GuardState state;
    return state;
}

// Makes "/Player.json" and "Player.json" the same key, so a file held under one form is found and
// released under the other.
std::string Bare(std::string_view name) { return std::string(name.substr(name.starts_with('/') ? 1 : 0)); }

// A path as the player reads it best: under their home folder as "~/...".
std::string ForPlayer(const std::filesystem::path& path) {
    const char* home = std::getenv("HOME");
    const std::string text = path.string();
    // With HOME as "/" every absolute path would be shortened, so such a path is shown in full.
    if (home == nullptr || home[0] != '/' || std::string_view(home) == "/") return text;
    // The closing slash keeps the match to whole folder names: with HOME "/home/a", "/home/a/x"
    // becomes "~/x" but "/home/ab/x" stays as it is.
    const std::string prefix = std::string(home) + (std::string_view(home).ends_with('/') ? "" : "/");
    return text.starts_with(prefix) ? "~/" + text.substr(prefix.size()) : text;
}

}  // namespace

void SaveGuard::Hold(std::string_view name, const std::string& reason) {
    const std::string bare = Bare(name);
    std::vector<HeldSaveFile>& held = State().held;
    const auto it = std::find_if(held.begin(), held.end(), [&](const HeldSaveFile& f) { return f.Name == bare; });
    // Holding a file again only replaces its reason, so the list has one entry per name.
    if (it != held.end()) it->Reason = reason;
    else held.push_back({bare, reason});
    Notices::Post({TranslateState::SaveFileUnreadable, ForPlayer(engine::DataFolder::dataFile(bare)), {}});
}

void SaveGuard::Release(std::string_view name) {
    const std::string bare = Bare(name);
    std::erase_if(State().held, [&](const HeldSaveFile& f) { return f.Name == bare; });
}

void SaveGuard::KeptAside(std::string_view name, const std::filesystem::path& aside, bool repaired) {
    // Without a copy the file in place is all there is, so this must return before Release.
    if (aside.empty()) {
        Hold(name, "it could not be kept aside");
        return;
    }
    Release(name);
    Notices::Post({repaired ? TranslateState::SaveFileRepaired : TranslateState::SaveFileKeptAside, Bare(name), ForPlayer(aside)});
}

const std::vector<HeldSaveFile>& SaveGuard::Held() { return State().held; }

void SaveGuard::SaveEnded(bool succeeded, bool quiet) {
    // Set for quiet saves too; only the notice is left out.
    State().lastSaveFailed = !succeeded;
    if (!succeeded && !quiet) Notices::Post({TranslateState::SaveFailed, ForPlayer(engine::DataFolder::data()), {}});
}

bool SaveGuard::LastSaveFailed() { return State().lastSaveFailed; }

void SaveGuard::Reset() { State() = GuardState{}; }

}  // namespace game
