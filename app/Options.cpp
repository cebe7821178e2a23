/*
 * Turns the command line's words into Options, or into a one-line error, and builds the help text.
 * parseOptions reads the words once from left to right, taking values from the same word or the
 * next, and has the small parsers above it check numbers and sizes. Clashes between two plain
 * options are caught inside the loop; rules that depend on the whole line wait until the loop is
 * over, because options may come in any order.
 */
#include "app/Options.h"

#include <charconv>

#include "engine/storage/DataFolder.h"

namespace app {
namespace {

// Accepts the text only when the number fills it to the last character: "12" passes, while "12x"
// stops at the x, so ptr is short of end. Empty text, a leading space or plus sign, and a number
// too large for T fail as well. For an unsigned T a minus sign fails too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
// the height and parseNumber refuses it. The bounds are inclusive. w and h may already be changed
// when this returns false, so callers should pass scratch variables.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= kMinWindowWidth &&
           h >= kMinWindowHeight && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

// Options that take no value ("--headless"); every other known option takes one or two.
bool isSwitch(const std::string& name) {
    // Keep this list in step with the branches of parseOptions that take no value. A switch left
    // out of it would accept "--name=value" and drop the value without a word. --autoplay is not
    // here because it may take "lesson".
    for (const char* s : {"--headless", "--windowed", "--fullscreen", "--version", "--help", "-h", "--check-content",
                          "--verbose"})
        if (name == s) return true;
    return false;
}

}  // namespace

std::string usage() {
    // Built from the same constants parseSize checks, so the help follows when the bounds change.
    // The 1280x720 default in the text below is written by hand and has to match DesktopSettings.
    const std::string sizes = std::to_string(kMinWindowWidth) + "x" + std::to_string(kMinWindowHeight) + " to " +
                              std::to_string(kMaxWindowSide) + "x" + std::to_string(kMaxWindowSide);
    return "Usage: emberdeep [options]   (--opt VALUE and --opt=VALUE both work)\n"
           "  --headless          run without a window or audio device\n"
           "  --frames N          quit cleanly after N frames\n"
           "  --data-dir DIR      folder for the saves (and then also for this run's log and analytics)\n"
           "  --config-dir DIR    folder for the settings (settings.txt)\n"
           "  --seed N            seed of the random generator\n"
           "  --windowed          open in a window (the default)\n"
           "  --fullscreen        open full screen\n"
           "  --size WxH          window size in pixels, " + sizes + " (default: the last one, else 1280x720)\n"
           "  --screenshot FILE   write a PNG of the last frame before quitting\n"
           "  --script FILE       play a play script (docs/SCRIPTS.md), then quit; exit 1 when it fails\n"
           "  --record FILE       write the run's taps, drags, wheel and keys as a play script\n"
           "  --mission N         fight mission N (0 is the first) with the saved active hero\n"
           "  --hunt KIND COUNT   hunt COUNT (1 to 20) enemies of KIND (Plague, Goblin, ...) with the\n"
           "                      saved active hero; both exit 2 without one, or for an unknown N or KIND\n"
           "  --autoplay          with --mission or --hunt: the fight plays itself and prints one JSON\n"
           "                      line (mission, hero, level, won, seconds, health, potions) at its end;\n"
           "                      it reads the saves of the data folder and never writes them\n"
           "  --autoplay lesson   a new game's first-play lesson plays itself, as a new player would, by\n"
           "                      the lesson's arrows and its OK, then the first hunt; one JSON line (steps,\n"
           "                      seconds, gold, diamonds) at its end, exit 1 naming the step when stuck\n"
           "  --shots DIR         with --autoplay lesson in a window: a picture of the screen before each of\n"
           "                      the bot's taps, drags and OKs, in DIR\n"
           "  --check-content     check the authored content and report every problem\n"
           "  --verbose           show information lines on standard error too (the log always has them)\n"
           "  --version           print the version\n"
           "  --help              print this help\n"
           "\n"
           "Folders:\n"
           "  saves               " + engine::DataFolder::data().string() + "\n"
           "  settings            " + engine::DataFolder::config().string() + "\n"
           "  log, analytics      " + engine::DataFolder::state().string() + "\n"
           "\n"
           "Environment:\n"
           "  XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME (else HOME)\n"
           "                      where the three folders above are\n"
           "  DISPLAY, WAYLAND_DISPLAY\n"
           "                      the display the window opens on\n"
           "  SDL_VIDEODRIVER, SDL_AUDIODRIVER\n"
           "                      a video or audio driver by name (offscreen draws into memory)\n"
           "  EMBERDEEP_ROOT      a folder with content/ and assets/ to play instead of the installed ones\n"
           "  EMBERDEEP_MSAA      smoothed edges: samples per pixel (0: none)\n"
           "\n"
           "Exit status: 0 done, 1 an error (a play script that failed, a start that failed),\n"
           "2 a mistake on the command line, 3 the game ran but its last save failed (the\n"
           "log and a notice on screen say why).\n";
}

std::string tryHelp() { return "Try 'emberdeep --help' for more information."; }

// Expects the words without the program's name, since reading starts at index 0 and that name
// would be an unknown option. A repeated option overwrites its earlier value: "--frames 5 --frames
// 9" gives 9. After an error the options hold whatever was read so far, so look at `error` before
// using them.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // "--name=value" is "--name value".
        std::string a = args[i];
        std::optional<std::string> inlineValue;
        // Cuts at the first '=', so "--data-dir=a=b" keeps "a=b" as its value. A value given as
        // its own word is consumed by value() and does not come through here, so an '=' inside it
        // does no harm.
        if (const auto equals = a.find('='); a.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = a.substr(equals + 1);
            a.resize(equals);
            if (isSwitch(a)) {
                r.error = "option " + a + " takes no value";
                return r;
            }
        }
        // Fetches the current option's value, from after the '=' if there was one, else from the
        // next word, which it consumes by moving i on. That word is taken as it is, even if it
        // starts with "--". When it returns false, r.error is already set and the branch can
        // return r at once.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                inlineValue.reset();
                return true;
            }
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--windowed") o.windowed = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--version") o.showVersion = true;
        else if (a == "--help" || a == "-h") o.showHelp = true;
        else if (a == "--check-content") o.checkContent = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--frames") {
            if (!value(v)) return r;
            long n = 0;
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--frames needs a whole number of frames, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Unsigned, so parseNumber refuses "-1" instead of wrapping it round to a huge seed.
            unsigned long long s = 0;
            if (!parseNumber(v, s)) {
                r.error = "--seed needs a whole number, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return r;
            // Parsed into locals so that o.size stays unset unless the whole size is valid; an
            // unset size makes the window use the saved one.
            int w = 0, h = 0;
            if (!parseSize(v, w, h)) {
                r.error = "--size needs WIDTHxHEIGHT from " + std::to_string(kMinWindowWidth) + "x" +
                          std::to_string(kMinWindowHeight) + " to " + std::to_string(kMaxWindowSide) + "x" +
                          std::to_string(kMaxWindowSide) + ", for example 1280x720, not '" + v + "'";
                return r;
            }
            o.size = {w, h};
        } else if (a == "--data-dir" || a == "--config-dir") {
            std::string& folder = a == "--data-dir" ? o.dataDir : o.configDir;
            if (!value(folder)) return r;
            if (folder.empty()) {
                r.error = a + " needs a folder, not an empty path";
                return r;
            }
        } else if (a == "--shots") {
            if (!value(o.shots)) return r;
            // An empty string stands for "not given" in the checks after the loop, so "--shots="
            // has to be refused here or it would pass as if it were absent.
            if (o.shots.empty()) {
                r.error = "--shots needs a folder, not an empty path";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--script" || a == "--record") {
            std::string& file = a == "--script" ? o.script : o.record;
            if (!value(file)) return r;
            if (file.empty()) {
                r.error = a + " needs a file name";
                return r;
            }
        } else if (a == "--mission") {
            if (!value(v)) return r;
            int n = 0;
            if (!parseNumber(v, n) || n < 0) {
                r.error = "--mission needs a mission number (0 or more), not '" + v + "'";
                return r;
            }
            // Mission 0 is a valid request, which is why the field is optional and is tested for
            // presence, not for a value above 0.
            o.mission = n;
        } else if (a == "--autoplay") {
            // "--autoplay lesson" (or --autoplay=lesson) plays the lesson; alone, a fight.
            if (inlineValue && *inlineValue != "lesson") {
                r.error = "--autoplay takes no value but lesson, not '" + *inlineValue + "'";
                return r;
            }
            // Looks ahead without consuming: in "--autoplay --mission 2" the next word is not
            // "lesson", so it is left for the next turn of the loop.
            if (inlineValue || (i + 1 < args.size() && args[i + 1] == "lesson")) {
                // Steps over "lesson" only when it was a word of its own. With "--autoplay=lesson"
                // the next word is already another option, which a step would skip.
                if (!inlineValue) ++i;
                inlineValue.reset();
                o.autoplayLesson = true;
            } else {
                o.autoplay = true;
            }
        } else if (a == "--hunt") {
            // The kind may come as --hunt=KIND; the count is always the next word.
            if (!value(o.huntKind) || i + 1 >= args.size()) {
                // Replaces the general message value() may have set, so a missing kind and a
                // missing count read the same.
                r.error = "--hunt needs an enemy kind and a count, for example --hunt Plague 3";
                return r;
            }
            v = args[++i];
            if (!parseNumber(v, o.huntCount) || o.huntCount < 1 || o.huntCount > 20) {
                r.error = "--hunt needs a count of 1 to 20 enemies, not '" + v + "'";
                return r;
            }
        } else {
            // Any "=value" part has been cut off by now, so the message shows just the option's
            // name.
            r.error = "unknown option: " + a;
            return r;
        }
        // Tested after every word, so the second of the two options triggers it whichever comes
        // first.
        if (o.mission && !o.huntKind.empty()) {
            r.error = "--mission and --hunt cannot be combined";
            return r;
        }
        if (o.windowed && o.fullscreen) {
            r.error = "--windowed and --fullscreen cannot be combined";
            return r;
        }
    }
    // These checks do not return, so a later one replaces an earlier message: "--headless --shots
    // d" first gets the --autoplay lesson message, then the one about needing a window.
    if (o.autoplay && !o.mission && o.huntKind.empty())
        r.error = "--autoplay needs a fight (--mission N or --hunt KIND COUNT), or the lesson (--autoplay lesson)";
    // Together with the check above, this keeps autoplay and autoplayLesson from both being set in
    // an accepted command line: the first demands a fight and the second forbids one.
    if (o.autoplayLesson && (o.mission || !o.huntKind.empty()))
        r.error = "--autoplay lesson plays the village's lesson; it cannot be combined with --mission or --hunt";
    if (!o.shots.empty() && !o.autoplayLesson) r.error = "--shots goes with --autoplay lesson";
    if (!o.shots.empty() && o.headless) r.error = "--shots needs a window; leave out --headless";
    if (o.autoplayLesson && (!o.script.empty() || !o.record.empty()))
        r.error = "--autoplay lesson cannot be combined with --script or --record";
    return r;
}

}  // namespace app
