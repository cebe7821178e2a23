// Reading and writing one save file: the record's compact JSON text, enciphered, as Base64,
// in the data folder. What stands where a save file should be is looked at before it is read
// (a folder, a pipe or a link to nothing is never opened), and a file that cannot be used is
// kept aside under a new name before the game writes over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Aes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/TextFile.h"

namespace game {

// The path of a save file ("/Player.json") in the data folder.
inline std::filesystem::path SaveFilePath(std::string_view name) { return engine::DataFolder::dataFile(name); }

// The text of a save file holding the record: its compact JSON, enciphered, as Base64. Save
// files are written as sets (SaveSet.h). Throws JsonError.
template <engine::JsonRecord T>
std::string SaveFileText(const T& record) {
    return engine::AES::Encrypt(std::string_view(engine::toJson(record)));
}

// Writes one record's save file alone, whole (atomically), for tools and tests that prepare a
// data folder; the game's saves are sets. Throws StorageError or JsonError.
template <engine::JsonRecord T>
void SerializeToJson(const T& record, const std::filesystem::path& file) {
    engine::writeTextFile(file, SaveFileText(record), engine::kPrivateFileMode);
}

// The JSON text inside a save file's text. Throws CipherError.
inline std::string DecodeSaveText(std::string_view text) { return engine::AES::Decrypt(std::string(text)); }

// The JSON text inside a save file. Throws StorageError or CipherError.
inline std::string DecodeSaveFile(const std::filesystem::path& file) { return DecodeSaveText(engine::readTextFile(file)); }

// What stands where a save file should be.
enum class SaveFileKind {
    Missing,       // nothing: that part of the game starts anew
    File,          // a file that could be read (Text holds it)
    Unreadable,    // a file that is there but cannot be read (its owner or mode)
    Folder,        // a folder (or a link to one)
    Pipe,          // a named pipe (FIFO): opening it would wait for a writer
    DanglingLink,  // a symbolic link to nothing
    Other,         // a device or a socket
};

struct FoundSaveFile {
    SaveFileKind Kind = SaveFileKind::Missing;
    std::string Text;    // File: the whole file
    std::string Reason;  // Unreadable: the system's reason; DanglingLink: where it points
};

// Looks at `file` without opening anything but a regular file, and reads that whole.
FoundSaveFile FindSaveFile(const std::filesystem::path& file);
// The same without reading: a regular file's kind is File (readable or not).
FoundSaveFile LookAtSaveFile(const std::filesystem::path& file);

// "a folder", "a named pipe (FIFO)", "a symbolic link to nothing (/mnt/x)", ...
std::string DescribeFound(const FoundSaveFile& found);

// Whether the kind is something that is not a save file at all, which a load moves aside.
inline bool IsNotAFile(SaveFileKind kind) {
    return kind == SaveFileKind::Folder || kind == SaveFileKind::Pipe || kind == SaveFileKind::DanglingLink ||
           kind == SaveFileKind::Other;
}

// "<name>.broken-YYYYMMDD-HHMMSS" (UTC) beside the file, with "-2", "-3", ... when that name is
// taken, so no earlier copy is ever replaced.
std::filesystem::path BrokenCopyName(const std::filesystem::path& file);

// Copies the file to its broken-copy name. Returns the copy's path, or an empty path (logged)
// when the copy could not be made.
std::filesystem::path KeepBrokenFile(const std::filesystem::path& file);

// Renames what stands at `file` (a folder, a pipe, a link) to its broken-copy name. Returns the
// new path, or an empty path (logged) when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file);

// The broken copies in `folder`, sorted by name: files and folders named "<save>.broken-...".
std::vector<std::string> BrokenCopiesIn(const std::filesystem::path& folder);

}  // namespace game
