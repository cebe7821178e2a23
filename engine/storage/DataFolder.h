// Where the game keeps its files: the private data folder (saves), the config folder
// (settings store) and the state folder (log, analytics). All follow the XDG base directories;
// the data and config folders can be overridden from the command line (--data-dir,
// --config-dir). A data folder given there is a game of its own: its log and analytics are
// kept beside its saves, so that runs on folders of their own (tests, balance runs, a second
// player) never write into each other's log.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // $XDG_DATA_HOME/emberdeep, else ~/.local/share/emberdeep, unless overridden.
    static std::filesystem::path data();
    // $XDG_CONFIG_HOME/emberdeep, else ~/.config/emberdeep, unless overridden.
    static std::filesystem::path config();
    // $XDG_STATE_HOME/emberdeep, else ~/.local/state/emberdeep; the data folder when that was
    // overridden.
    static std::filesystem::path state();

    // Overrides; an empty path goes back to the XDG default.
    static void setData(const std::filesystem::path& folder);
    static void setConfig(const std::filesystem::path& folder);

    // A file inside the data folder. Leading slashes of the name are dropped, so the save
    // component's "/Player.json" names a file in the folder and never the file system root.
    static std::filesystem::path dataFile(std::string_view name);
    static std::filesystem::path configFile(std::string_view name);
    static std::filesystem::path stateFile(std::string_view name);
};

}  // namespace engine
