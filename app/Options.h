// Command-line options of the emberdeep executable.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The window's smallest size (the interface stays readable) and its largest side.
inline constexpr int kMinWindowWidth = 640;
inline constexpr int kMinWindowHeight = 360;
inline constexpr int kMaxWindowSide = 16384;

struct Options {
    bool headless = false;
    std::optional<long> frames;  // quit cleanly after this many frames
    std::string dataDir;
    std::string configDir;
    std::optional<unsigned long long> seed;
    bool showVersion = false;
    bool showHelp = false;
    bool checkContent = false;
    bool verbose = false;  // information lines on standard error too
    std::string script;  // a play script to run (--script FILE)
    std::string record;  // where to write the run's input as a play script (--record FILE)
    // A fight instead of the village: --mission N, or --hunt KIND COUNT.
    std::optional<int> mission;
    std::string huntKind;
    int huntCount = 0;
    bool autoplay = false;        // the fight plays itself (--autoplay)
    bool autoplayLesson = false;  // the lesson plays itself (--autoplay lesson)
    std::string shots;            // with it, in a window: a picture before each of its moves (--shots DIR)
    // Desktop only; without them the window opens as the settings say.
    bool windowed = false;
    bool fullscreen = false;
    std::optional<std::pair<int, int>> size;  // window points
    std::string screenshot;  // PNG of the last frame, written before quitting
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The whole help: every option, the folders the game uses and the environment it reads.
std::string usage();
// The line that follows a mistake on the command line.
std::string tryHelp();

// The exit status of a run that went well but whose last save failed (a full disk, a folder
// that cannot be written, a save file that could not be read): its progress is lost.
inline constexpr int kExitSaveFailed = 3;

}  // namespace app
