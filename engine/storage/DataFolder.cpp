/*
 * Works out where files belong, afresh on each call: an override in one process-wide record wins,
 * otherwise the environment is read. It only composes paths and creates no folder. The record has
 * no lock, so overrides must be set before other threads ask for paths.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// Changing this name sends the game to new default folders, where it no longer finds its existing
// files.
constexpr const char* kAppFolder = "emberdeep";

struct Overrides {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> config;
};

Overrides& overrides() {
    static Overrides o;
    return o;
}

// $variable/emberdeep when the variable is set to an absolute path (XDG says relative
// values are to be ignored), otherwise $HOME/fallback/emberdeep.
std::filesystem::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    // An empty value fails the '/' test as well, since its first character is then the terminator.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        return std::filesystem::path(value) / kAppFolder;
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base = (home != nullptr && home[0] != '\0') ? std::filesystem::path(home)
                                                                      : std::filesystem::current_path();
    return base / fallbackUnderHome / kAppFolder;
}

// The slashes must go because joining a path with an absolute one drops the left side:
// "/Player.json" would lose the folder.
std::filesystem::path fileIn(const std::filesystem::path& folder, std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    return folder / std::filesystem::path(name);
}

}  // namespace

std::filesystem::path DataFolder::data() {
    const auto& o = overrides().data;
    return o ? *o : xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path DataFolder::config() {
    const auto& o = overrides().config;
    return o ? *o : xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataFolder::state() {
    const auto& o = overrides().data;
    return o ? *o : xdgFolder("XDG_STATE_HOME", ".local/state");
}

// The path is made absolute now, so a later change of the working directory does not move the
// folder.
void DataFolder::setData(const std::filesystem::path& folder) {
    if (folder.empty()) overrides().data.reset();
    else overrides().data = std::filesystem::absolute(folder);
}

void DataFolder::setConfig(const std::filesystem::path& folder) {
    if (folder.empty()) overrides().config.reset();
    else overrides().config = std::filesystem::absolute(folder);
}

std::filesystem::path DataFolder::dataFile(std::string_view name) { return fileIn(data(), name); }
std::filesystem::path DataFolder::configFile(std::string_view name) { return fileIn(config(), name); }
std::filesystem::path DataFolder::stateFile(std::string_view name) { return fileIn(state(), name); }

}  // namespace engine
