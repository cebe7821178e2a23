// Play scripts: the game driven from a text file, one command a line (docs/SCRIPTS.md).
// This is the parsed form; ScriptPlayer plays it against the running engine and
// InputRecorder writes one from live input.
//
//   engine::script::Script s;
//   std::string error;
//   if (!engine::script::parse(text, "village.play", s, error)) { /* error: "village.play:3: ..." */ }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::script {

// Where a pointer command lands: a point in window pixels (origin top-left, y down) or
// the element or scene object at a path.
struct Target {
    bool isPoint = false;
    Vec2 point;
    std::string path;
};

enum class Verb {
    Tap, DoubleTap, Drag, Press, Move, Release, Wheel, Key, Wait, Frames, Await, Expect, Every, Screenshot
};

// What `await`, `expect` and `every … until` test.
enum class Check { Shown, Hidden, Text, Scene };

struct Command {
    int line = 0;
    std::string source;  // the line as written, for messages
    Verb verb = Verb::Wait;
    Target target;       // tap, double-tap, press, move, release (release: optional), drag start
    Target to;           // drag end
    bool hasTarget = false;
    int frames = 1;      // tap: frames held; drag: frames of movement; frames N
    double seconds = 0;  // wait; every: the interval
    double timeout = 0;  // await, every
    Check check = Check::Shown;
    std::string text;    // expect text: the text; await/expect scene: the name; key: its name;
                         // screenshot: the file
    float steps = 0;     // wheel
    std::shared_ptr<const Command> then;  // every: the command repeated
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<Command> commands;
    // Header lines ("# data: DIR", "# config: DIR", "# seed: N", "# size: WxH") before the
    // first command.
    std::optional<std::string> data;    // a folder copied into the data folder before the run
    std::optional<std::string> config;  // a folder copied into the config folder before the run
    std::optional<unsigned long long> seed;
    std::optional<std::pair<int, int>> size;
};

// Default time an `await` or an `every … until` waits for its condition.
inline constexpr double kDefaultTimeout = 10.0;
// Default frames of movement of a drag.
inline constexpr int kDefaultDragFrames = 10;

// Parses a whole script. On the first problem returns false and sets `error` to one line
// naming the file, the line and what is wrong.
bool parse(std::string_view text, const std::string& file, Script& out, std::string& error);

// The key names `key` takes: back (or escape), f11, and the keyboard's keys enter, space,
// a to z and 0 to 9.
bool isKnownKey(std::string_view name);
// The character a keyboard key's name stands for ('\r' for enter, ' ' for space, the letter
// or digit itself), 0 for the names that are no keyboard key (back, escape, f11, unknown).
char keyCharacter(std::string_view name);
// The name `key` takes for a keyboard key's character; empty for any other character.
std::string keyName(char character);

// A number as the shortest text that reads back to the same value ("640", "12.5").
std::string formatNumber(float value);
// A path or text as one script word, quoted when it holds spaces, quotes or '#' (always
// with `always`).
std::string quoteWord(std::string_view word, bool always = false);

}  // namespace engine::script
