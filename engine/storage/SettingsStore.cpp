/*
 * Keeps typed settings in a sorted map and carries them to and from a text file with one entry a
 * line. The constructor reads the file once, through load and parseLine; after that the getters,
 * setters and deletions touch memory only, and Flush builds the whole text anew from the map. Keys
 * and texts pass the same checks when set as when read, so an entry that Flush writes can be
 * parsed again. The maps have no lock, so calls on one store must not overlap.
 */
#include "engine/storage/SettingsStore.h"

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"

namespace engine {
namespace {

constexpr const char* kGlobalFileName = "settings.txt";

// The cast matters where char is signed: the bytes of a UTF-8 letter such as C3 A9 would be
// negative there and count as control characters.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// An '=' would end the key early, since parseLine splits at the first one. Blanks are allowed,
// because the type ends at the first blank.
bool isValidKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (c == '=' || isControl(c)) return false;
    return true;
}

// Here '=' is allowed: "string a=b=c" reads back as key "a" with text "b=c". An empty text passes
// too.
bool isValidText(std::string_view text) {
    for (const char c : text)
        if (isControl(c)) return false;
    return true;
}

void checkKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("settings key is empty");
    if (!isValidKey(key))
        throw std::invalid_argument("settings key \"" + std::string(key) + "\" contains '=' or a control character");
}

// A damaged line as it can be shown in the log: control bytes as \xNN, at most 80 bytes.
std::string printable(std::string_view line) {
    // Counts bytes of the line, not of the result: an escaped byte takes four characters, so the
    // output can grow to 320 and the dots.
    constexpr std::size_t kShown = 80;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : line.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    if (line.size() > kShown) out += "...";
    return out;
}

// Accepts only a text that is a number from end to end, whatever the locale. "12x" stops early, "
// 5" and "" do not start a number, and 99999999999 is out of range for a 32-bit int; each gives
// nullopt.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string formatFloat(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

// The path is worked out on each call, and a changed one destroys the old store. Fetch the
// reference anew rather than keep it across a change of the config folder.
SettingsStore& SettingsStore::global() {
    static std::unique_ptr<SettingsStore> store;
    const std::filesystem::path file = DataFolder::configFile(kGlobalFileName);
    if (!store || store->file() != file) store = std::make_unique<SettingsStore>(file);
    return *store;
}

void SettingsStore::load() {
    values_.clear();
    // A missing file is the normal first start: the store stays empty and nothing is logged.
    if (!fileExists(file_)) return;
    std::string text;
    try {
        text = readTextFile(file_);
    } catch (const StorageError& e) {
        Log::exception(e, "settings");
        return;
    }

    bool damaged = false;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line break; start then becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before blank lines and notes are skipped, so the number in the log matches a
        // text editor's.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on Windows
        // Leading blanks are passed over only for this test. The line itself is not trimmed, so "
        // int a=1" has an empty type and counts as damaged.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;  // a blank line or a note
        if (auto entry = parseLine(line)) {
            // When a key is repeated the last good line wins, even with another type.
            values_.insert_or_assign(std::move(entry->first), entry->second);
        } else {
            damaged = true;
            Log::error("Settings file " + file_.string() + ": line " + std::to_string(lineNumber) +
                       " is damaged and left out: " + printable(line));
        }
    }
    // Done once after the loop, with the full text, so several bad lines share one copy.
    if (damaged) keepDamagedCopy(text);
}

// Splits at the first blank and the first '='. In "float CameraX=8.5" they stand at 5 and 13, so
// the key is the 7 characters from 6 on and "8.5" is the value.
std::optional<std::pair<std::string, SettingsStore::Value>> SettingsStore::parseLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::size_t equals = line.find('=');
    if (space == std::string_view::npos || equals == std::string_view::npos || space > equals) return std::nullopt;
    const std::string_view type = line.substr(0, space);
    const std::string_view key = line.substr(space + 1, equals - space - 1);
    const std::string_view written = line.substr(equals + 1);
    if (!isValidKey(key)) return std::nullopt;
    if (type == "int") {
        if (const auto value = parseNumber<int>(written)) return std::pair{std::string(key), Value(*value)};
    } else if (type == "float") {
        if (const auto value = parseNumber<float>(written)) return std::pair{std::string(key), Value(*value)};
    } else if (type == "string") {
        if (isValidText(written)) return std::pair{std::string(key), Value(std::string(written))};
    }
    return std::nullopt;
}

// The damaged file is kept beside the store, because the next flush writes only what could be read.
void SettingsStore::keepDamagedCopy(std::string_view text) const {
    std::filesystem::path copy = file_;
    // += extends the file name itself, giving "settings.txt.bad"; /= would name an entry inside a
    // folder.
    copy += ".bad";
    try {
        writeTextFile(copy, text, kSharedFileMode);
        Log::error("Settings file " + file_.string() + ": the damaged file is kept as " + copy.string());
    } catch (const StorageError& e) {
        // A failed copy is only logged, so load still ends with the good lines in place.
        Log::exception(e, "settings");
    }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    // The map's std::less<> lets find take the string_view without building a std::string.
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The check comes before the map is touched, so a rejected key leaves the store as it was.
void SettingsStore::set(std::string_view key, Value value) {
    checkKey(key);
    values_.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int value) { set(key, Value(value)); }

void SettingsStore::SetFloat(std::string_view key, float value) { set(key, Value(value)); }

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!isValidText(value))
        throw std::invalid_argument("settings text of \"" + std::string(key) + "\" contains a control character");
    set(key, Value(std::string(value)));
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Erases through the iterator, as erase by a string_view key needs C++23. The key's note stays
    // and is written again if the key comes back.
    if (it != values_.end()) values_.erase(it);
}

void SettingsStore::DeleteAll() { values_.clear(); }

// The key need not exist yet: the note waits in comments_ until Flush meets a value under that
// key.
void SettingsStore::SetComment(std::string_view key, std::string_view comment) {
    std::string line(comment);
    // A line break would push the rest of the note onto a line without '#', which the next load
    // would take for an entry.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    comments_.insert_or_assign(std::string(key), std::move(line));
}

void SettingsStore::Flush() {
    std::string text = kFileHeader;
    for (const auto& [key, value] : values_) {
        if (const auto note = comments_.find(key); note != comments_.end()) text += "\n# " + note->second + "\n";
        if (const int* i = std::get_if<int>(&value)) {
            text += "int " + key + "=" + std::to_string(*i) + "\n";
        } else if (const float* f = std::get_if<float>(&value)) {
            text += "float " + key + "=" + formatFloat(*f) + "\n";
        } else {
            // Only std::string is left of the variant's three types, so std::get cannot throw
            // here.
            text += "string " + key + "=" + std::get<std::string>(value) + "\n";
        }
    }
    writeTextFile(file_, text, kSharedFileMode);
}

}  // namespace engine
