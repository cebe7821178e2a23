/*
 * Turns the text of a play script into a Script of commands, and formats numbers, words and key
 * names for writing scripts. parse() goes line by line: a line starting with '#' goes to
 * parseHeader(), and any other is split into words that parseCommand() reads through a Reader. An
 * every command holds a second command, so parseEvery() calls parseCommand() again for the part
 * after its colon. The first problem stops the parse, and its message gains the file name and line
 * number on the way out.
 */
#include "engine/interaction/PlayScript.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::script {
namespace {

// Keys that are not keys of the keyboard's own: the back key and the window's full-screen switch.
constexpr std::array<std::string_view, 3> kKeys = {"back", "escape", "f11"};
// Longer than any run; keeps frame counts in range.
constexpr double kMaxSeconds = 1'000'000;

// The quoted flag outlives the quotes themselves, because later steps treat 10 as a number but
// "10" as text, and refuse a quoted command name.
struct Word {
    std::string text;
    bool quoted = false;
};

// Splits a line into words: blanks separate, double quotes group (\" and \\ inside), and an
// unquoted word that starts with '#' begins a comment.
bool splitWords(std::string_view line, std::vector<Word>& out, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // This test is reached only at the start of a word, so a#b stays one word while a #b drops
        // the rest of the line.
        if (c == '#') break;
        Word w;
        if (c == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character is kept as it is, so "a\b" still holds
                // its backslash.
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                w.text.push_back(d);
            }
            if (!closed) {
                error = "a quoted word has no closing quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text.push_back(line[i++]);
        }
        out.push_back(std::move(w));
    }
    return true;
}

// Succeeds only if the whole unquoted word is a number of type T: 12 passes, while 12px, +12 and
// "12" do not. A false return may still have changed `out`.
template <class T>
bool number(const Word& w, T& out) {
    if (w.quoted) return false;
    const char* end = w.text.data() + w.text.size();
    auto [ptr, ec] = std::from_chars(w.text.data(), end, out);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also accepts inf and nan, which would slip through range checks or spoil
        // later arithmetic.
        if (ec == std::errc() && !std::isfinite(out)) return false;
    }
    return ec == std::errc() && ptr == end && !w.text.empty();
}

// Reads the words of one command; `fail` records the first problem.
class Reader {
public:
    // Keeps a reference to the words, so the vector must outlive the reader and stay unchanged
    // meanwhile.
    Reader(const std::vector<Word>& words, std::size_t first) : w_(words), i_(first) {}

    bool done() const { return i_ >= w_.size(); }
    std::size_t left() const { return w_.size() - i_; }
    // Neither peek() nor take() checks the range; callers test done() or left() first.
    const Word& peek(std::size_t k = 0) const { return w_[i_ + k]; }
    const Word& take() { return w_[i_++]; }

    // Returns false so that it can end a chain of && and ||. The first message is kept, as it is
    // the one nearest the cause.
    bool fail(std::string message) {
        if (error.empty()) error = std::move(message);
        return false;
    }
    // Takes quoted and empty words too, so the text of a check may be "".
    bool word(std::string& out, const char* what) {
        if (done()) return fail(std::string("expected ") + what);
        out = take().text;
        return true;
    }
    // The word is consumed only when it is valid. Zero passes here; a command that needs more than
    // zero checks that itself.
    bool seconds(double& out, const char* what) {
        if (done() || !number(peek(), out) || out < 0 || out > kMaxSeconds) {
            return fail(std::string("expected ") + what + " in seconds (a number from 0 to " +
                        std::to_string(static_cast<long>(kMaxSeconds)) + ")");
        }
        ++i_;
        return true;
    }
    // With no words left, `out` keeps the default that the caller must have set beforehand.
    bool optionalSeconds(double& out) {
        if (done()) return true;
        return seconds(out, "a time");
    }
    // Reads into a long and limits the value to 1,000,000,000 so that the cast to int cannot
    // overflow. 1.5 fails because the digits after the point are left unread.
    bool count(int& out, int minimum, const char* what) {
        long v = 0;
        if (done() || !number(peek(), v) || v < minimum || v > 1'000'000'000) {
            return fail(std::string("expected ") + what + " (a whole number of " + std::to_string(minimum) + " or more)");
        }
        ++i_;
        out = static_cast<int>(v);
        return true;
    }
    // A point (two numbers) or a path.
    bool target(Target& out) {
        if (done()) return fail("expected an element path or a point X Y");
        float x = 0, y = 0;
        // Two numbers in a row are tried first: 100 200 is a point. 100 alone, or 100 followed by
        // a name, is an error rather than a path, so an element whose path is a number must be
        // written in quotes.
        if (left() >= 2 && number(peek(), x) && number(peek(1), y)) {
            out.isPoint = true;
            out.point = {x, y};
            i_ += 2;
            return true;
        }
        if (number(peek(), x)) return fail("a point needs two numbers, X and Y");
        out.path = take().text;
        if (out.path.empty()) return fail("an element path is empty");
        return true;
    }
    // Called last by each command, so that surplus words are reported instead of ignored.
    bool end() {
        if (!done()) return fail("unexpected '" + peek().text + "' at the end of the command");
        return true;
    }

    std::string error;

private:
    const std::vector<Word>& w_;
    std::size_t i_;
};

// Reads the condition shared by await, expect and every. The two flags say which kinds the command
// allows: expect takes all four, await leaves out text, and every takes just shown and hidden. A
// scene check has a name in `text` and no target.
bool readCheck(Reader& r, Command& c, bool allowText, bool allowScene) {
    std::string kind;
    if (!r.word(kind, "shown, hidden, text or scene")) return false;
    if (kind == "shown") c.check = Check::Shown;
    else if (kind == "hidden") c.check = Check::Hidden;
    else if (kind == "text" && allowText) c.check = Check::Text;
    else if (kind == "scene" && allowScene) c.check = Check::Scene;
    else {
        std::string known = "shown or hidden";
        if (allowText) known = "shown, hidden, text or scene";
        else if (allowScene) known = "shown, hidden or scene";
        return r.fail("expected " + known + ", not '" + kind + "'");
    }
    if (c.check == Check::Scene) return r.word(c.text, "a scene name");
    if (!r.target(c.target)) return false;
    if (c.target.isPoint) return r.fail("shown and hidden take an element path, not a point");
    c.hasTarget = true;
    if (c.check == Check::Text) return r.word(c.text, "the text in double quotes");
    return true;
}

// Declared ahead because parseEvery() and parseCommand() call each other.
bool parseCommand(const std::vector<Word>& words, std::size_t first, Command& c, std::string& error, bool nested);

// every SECONDS until shown|hidden PATH [TIMEOUT]: COMMAND
bool parseEvery(const std::vector<Word>& words, std::size_t first, Command& c, std::string& error) {
    // The header ends at the first unquoted word that ends in ':' (or is ':' itself).
    std::vector<Word> head;
    // Index of the first word after the colon. In: every 0.5 until shown Menu/Start 10: tap
    // Menu/Start, the head becomes the five words from 0.5 to 10, and `rest` is 6, the index of
    // tap.
    std::size_t rest = words.size();
    bool colon = false;
    // The colon may touch the last word or stand alone. A path that itself ends in ':' has to be
    // quoted here, or it would end the head early.
    for (std::size_t i = first; i < words.size() && !colon; ++i) {
        Word w = words[i];
        if (!w.quoted && !w.text.empty() && w.text.back() == ':') {
            w.text.pop_back();
            colon = true;
            rest = i + 1;
            if (w.text.empty()) continue;
        }
        head.push_back(w);
    }
    if (!colon) {
        error = "every needs ': COMMAND' after its condition";
        return false;
    }
    Reader r(head, 0);
    std::string until;
    c.timeout = kDefaultTimeout;
    // The chain stops at the first failure, so the words are read strictly in this order and
    // r.error describes the earliest problem.
    const bool ok = r.seconds(c.seconds, "the interval") && r.word(until, "'until'") &&
                    (until == "until" || r.fail("expected 'until', not '" + until + "'")) && readCheck(r, c, false, false) &&
                    r.optionalSeconds(c.timeout) && r.end();
    if (!ok) {
        error = r.error;
        return false;
    }
    // seconds() accepts 0, but a repeat needs time to pass between two runs.
    if (c.seconds <= 0) {
        error = "every needs an interval of more than 0 seconds";
        return false;
    }
    if (rest >= words.size()) {
        error = "every needs a command after ':'";
        return false;
    }
    // The inner command carries the line and source of the whole every line, and is attached only
    // once it has parsed without error.
    auto then = std::make_shared<Command>();
    then->line = c.line;
    then->source = c.source;
    if (!parseCommand(words, rest, *then, error, true)) return false;
    c.then = std::move(then);
    return true;
}

// words[first] must exist: parse() skips lines without words, and parseEvery() checks `rest`
// before calling. `nested` is true for the command inside an every. Fields that a verb does not
// set keep the defaults of Command.
bool parseCommand(const std::vector<Word>& words, std::size_t first, Command& c, std::string& error, bool nested) {
    const std::string& verb = words[first].text;
    if (words[first].quoted) {
        error = "unknown command " + quoteWord(verb, true);
        return false;
    }
    Reader r(words, first + 1);
    bool ok = true;
    if (verb == "tap") {
        c.verb = Verb::Tap;
        c.hasTarget = true;
        // The hold count is optional and follows the target: tap 10 20 3 holds the point (10, 20)
        // for 3 frames, and tap Menu 3 holds an element just as long.
        ok = r.target(c.target) && (r.done() || r.count(c.frames, 1, "frames to hold")) && r.end();
    } else if (verb == "double-tap") {
        c.verb = Verb::DoubleTap;
        c.hasTarget = true;
        ok = r.target(c.target) && r.end();
    } else if (verb == "drag") {
        c.verb = Verb::Drag;
        c.hasTarget = true;
        // Set before reading, so that it stands when the line gives no count.
        c.frames = kDefaultDragFrames;
        ok = r.target(c.target) && r.target(c.to) && (r.done() || r.count(c.frames, 1, "frames of movement")) && r.end();
    } else if (verb == "press" || verb == "move" || verb == "release") {
        c.verb = verb == "press" ? Verb::Press : verb == "move" ? Verb::Move : Verb::Release;
        // A release may stand alone, without a target; press and move always need one.
        c.hasTarget = verb != "release" || !r.done();
        ok = (!c.hasTarget || r.target(c.target)) && r.end();
    } else if (verb == "wheel") {
        c.verb = Verb::Wheel;
        double steps = 0;
        if (r.done() || !number(r.peek(), steps)) ok = r.fail("expected the wheel steps (a number, positive away from the player)");
        else {
            r.take();
            c.steps = static_cast<float>(steps);
            if (!r.done()) {
                c.hasTarget = true;
                // target() accepts a path as well, so the point is checked afterwards.
                ok = r.target(c.target) && (c.target.isPoint || r.fail("wheel takes a point X Y, not a path"));
            }
            ok = ok && r.end();
        }
    } else if (verb == "key") {
        c.verb = Verb::Key;
        ok = r.word(c.text, "a key name") && r.end();
        if (ok && !isKnownKey(c.text))
            ok = r.fail("unknown key '" + c.text + "' (known: back, escape, f11, enter, space, a to z, 0 to 9)");
    } else if (verb == "wait") {
        c.verb = Verb::Wait;
        ok = r.seconds(c.seconds, "a time") && r.end();
    } else if (verb == "frames") {
        c.verb = Verb::Frames;
        ok = r.count(c.frames, 0, "a frame count") && r.end();
    } else if (verb == "await") {
        c.verb = Verb::Await;
        c.timeout = kDefaultTimeout;
        ok = readCheck(r, c, false, true) && r.optionalSeconds(c.timeout) && r.end();
    } else if (verb == "expect") {
        c.verb = Verb::Expect;
        ok = readCheck(r, c, true, true) && r.end();
    } else if (verb == "every") {
        c.verb = Verb::Every;
        // Refusing this keeps the recursion to one level.
        if (nested) {
            error = "every cannot repeat another every";
            return false;
        }
        // parseEvery() writes to `error` directly and leaves this function's reader untouched, so
        // the branch returns here instead of reaching the r.error line below. Prefixes add up: a
        // bad inner tap reads "every: tap: ...".
        if (parseEvery(words, first + 1, c, error)) return true;
        error = "every: " + error;
        return false;
    } else if (verb == "screenshot") {
        c.verb = Verb::Screenshot;
        ok = r.word(c.text, "a file name") && r.end();
    } else {
        error = "unknown command '" + verb +
                "' (known: tap, double-tap, drag, press, move, release, wheel, key, wait, frames, await, expect, every, "
                "screenshot)";
        return false;
    }
    if (!ok) error = verb + ": " + r.error;
    return ok;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// "# key: value" at the top of a script (`afterCommands`: a header too late to count).
bool parseHeader(std::string_view comment, Script& out, std::string& error, bool afterCommands) {
    // The caller guarantees a leading '#', which is dropped here.
    comment = trim(comment.substr(1));
    const std::size_t colon = comment.find(':');
    if (colon == std::string_view::npos) return true;
    const std::string_view key = trim(comment.substr(0, colon));
    const std::string value(trim(comment.substr(colon + 1)));
    // A late setting is an error, so that it is not silently ignored; any other comment may appear
    // anywhere.
    if (afterCommands) {
        if (key == "data" || key == "config" || key == "seed" || key == "size") {
            error = "'# " + std::string(key) + ":' must come before the first command";
            return false;
        }
        return true;
    }
    // Marked as unquoted because number() refuses quoted words.
    const Word w{value, false};
    if (key == "data" || key == "config") {
        if (value.empty()) {
            error = "'# " + std::string(key) + ":' needs a folder";
            return false;
        }
        (key == "data" ? out.data : out.config) = value;
    } else if (key == "seed") {
        // Being unsigned, a seed with a minus sign is refused.
        unsigned long long seed = 0;
        if (!number(w, seed)) {
            error = "'# seed:' needs a whole number, not '" + value + "'";
            return false;
        }
        out.seed = seed;
    } else if (key == "size") {
        // 1280x720 splits at index 4 into 1280 and 720. Spaces around the x make it fail, since
        // number() must use up each part. Both sides must lie from 64 to 16384.
        const std::size_t x = value.find('x');
        int width = 0, height = 0;
        if (x == std::string::npos || !number(Word{value.substr(0, x), false}, width) ||
            !number(Word{value.substr(x + 1), false}, height) || width < 64 || height < 64 || width > 16384 ||
            height > 16384) {
            error = "'# size:' needs WIDTHxHEIGHT, for example 1280x720, not '" + value + "'";
            return false;
        }
        out.size = std::make_pair(width, height);
    }
    return true;  // any other "# word: ..." is an ordinary comment
}

}  // namespace

// Accepts the special names as well as those that stand for a character.
bool isKnownKey(std::string_view name) {
    for (std::string_view k : kKeys)
        if (k == name) return true;
    return keyCharacter(name) != 0;
}

// Returns 0 for a name without a character, which includes back, escape and f11. Capital letters
// are not matched.
char keyCharacter(std::string_view name) {
    if (name == "enter") return '\r';
    if (name == "space") return ' ';
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    return 0;
}

// The reverse of keyCharacter(); empty for a character that has no name.
std::string keyName(char character) {
    if (character == '\r') return "enter";
    if (character == ' ') return "space";
    if ((character >= 'a' && character <= 'z') || (character >= '0' && character <= '9')) return std::string(1, character);
    return {};
}

// `out` is reset first, so nothing remains from an earlier parse. After a failure it still holds
// the headers and commands read before the bad line, so the caller must go by the return value.
bool parse(std::string_view text, const std::string& file, Script& out, std::string& error) {
    out = Script{};
    out.file = file;
    int lineNumber = 0;
    std::vector<Word> words;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark some editors write
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // Without a newline the rest of the text is the last line, and emptying `text` ends the
        // loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNumber;
        const std::string_view trimmed = trim(line);
        auto failHere = [&](const std::string& message) {
            error = file + ":" + std::to_string(lineNumber) + ": " + message;
            return false;
        };
        // Tested before the comment check, so a NUL inside a comment is refused as well.
        if (trimmed.find('\0') != std::string_view::npos) return failHere("the line holds a NUL character");
        if (!trimmed.empty() && trimmed.front() == '#') {
            std::string headerError;
            // Headers count until the first command has been stored; blank lines and comments
            // before it do not matter.
            if (!parseHeader(trimmed, out, headerError, !out.commands.empty())) return failHere(headerError);
            continue;
        }
        words.clear();
        std::string wordError;
        if (!splitWords(trimmed, words, wordError)) return failHere(wordError);
        if (words.empty()) continue;
        Command c;
        c.line = lineNumber;
        // The whole trimmed line is kept, including any comment at its end.
        c.source = std::string(trimmed);
        std::string commandError;
        if (!parseCommand(words, 0, c, commandError, false)) return failHere(commandError);
        out.commands.push_back(std::move(c));
    }
    return true;
}

std::string formatNumber(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // and ignores the locale. 0.1f becomes 0.1, and a recorded coordinate returns unchanged
    // through number().
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, ptr);
}

// Puts a word into the form splitWords() reads: Menu/Start stays as it is, while Main Menu gets
// quotes. `always` forces them.
std::string quoteWord(std::string_view word, bool always) {
    // An empty word would vanish without quotes, and a leading '#' would begin a comment; a '#'
    // further in is harmless.
    bool plain = !always && !word.empty() && word.front() != '#';
    for (char c : word)
        if (c == ' ' || c == '\t' || c == '"' || c == '\\') plain = false;
    if (plain) return std::string(word);
    std::string out = "\"";
    for (char c : word) {
        // Escapes the two characters that splitWords() unescapes inside quotes.
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

}  // namespace engine::script
