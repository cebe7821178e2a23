// Command-line options of the emberdeep executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;  // quit cleanly after this many frames
    std::string dataDir;
    std::string configDir;
    std::optional<unsigned long long> seed;
    bool showVersion = false;
    bool showHelp = false;
    bool checkContent = false;
    std::string script;  // a play script to run (--script FILE)
    std::string record;  // where to write the run's input as a play script (--record FILE)
    // A fight instead of the village: --mission N, or --hunt KIND COUNT.
    std::optional<int> mission;
    std::string huntKind;
    int huntCount = 0;
    bool autoplay = false;  // the fight plays itself (--autoplay)
    // Desktop only.
    bool windowed = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    std::string screenshot;  // PNG of the last frame, written before quitting
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
