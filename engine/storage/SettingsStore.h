// The persistent key-value settings store: integer, float and one-line text values under text
// keys (the world map keeps its view here, the desktop its window, the sound its volumes, the
// advert service its ad unit and test switches). Changes live
// in memory until Flush() writes the whole store atomically to a small text file a person can
// read and edit. Reading keeps every good line of a damaged file; each bad line is logged and
// left out, and the damaged file is kept as "<file>.bad" before the next flush can replace it.
// Lines may end in CRLF.
//
// File format, one entry a line, sorted by key, each with the note its owner gave it
// (SetComment) on the line before; lines that start with '#' are notes, read as nothing:
//     # The world map's tab when it was left: 1 missions, 0 hunting.
//     int SelectedMission=1
//     float CameraX=8.5
//     string RewardedAdId=emberdeep-local/rewarded
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // A store backed by `file`; reads it at once when it exists.
    explicit SettingsStore(std::filesystem::path file);

    // The process-wide store in the config folder ("settings.txt"). It is opened on first use
    // and opened anew when the config folder has changed since (unflushed changes are then
    // dropped, as they would be by quitting).
    static SettingsStore& global();

    // Values of the other type do not count: GetInt of a float key gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Keys must be non-empty and contain no '=', line break or other control character;
    // others throw std::invalid_argument. Setting a key replaces its value and type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // A text holds no line break or other control character; others throw std::invalid_argument.
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // The note written on the line before the key (one line; line breaks become blanks).
    // Notes are the code's, not the file's: they are not read back.
    void SetComment(std::string_view key, std::string_view comment);

    // The first lines of every file the store writes.
    static constexpr const char* kFileHeader =
        "# Emberdeep's settings, one a line: int NAME=WHOLE NUMBER, float NAME=NUMBER or string NAME=TEXT.\n"
        "# Lines that start with # are notes. The game writes this file anew when it keeps a setting;\n"
        "# a line it cannot read is left out (the file as it was is kept as settings.txt.bad).\n";

    // Writes the store to its file (atomically). Throws StorageError when that fails; the
    // values stay in memory and a later Flush may succeed.
    void Flush();

    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;

    void load();
    static std::optional<std::pair<std::string, Value>> parseLine(std::string_view line);
    void keepDamagedCopy(std::string_view text) const;
    void set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> comments_;
};

}  // namespace engine
