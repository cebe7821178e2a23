// Whole-file text reading and writing. Writing is atomic: the text goes to a temporary file in
// the same folder, is flushed to the disk and renamed over the old file, so a crash or a full
// disk leaves either the old file or the new one, never half a file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/StorageError.h"

namespace engine {

// Permission bits for files the writer creates (the umask still applies): the player's own
// files (saves) are private, the rest (settings, log) readable by everyone.
inline constexpr std::filesystem::perms kPrivateFileMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;  // rw-------
inline constexpr std::filesystem::perms kSharedFileMode =
    kPrivateFileMode | std::filesystem::perms::group_read | std::filesystem::perms::others_read;  // rw-r--r--

// True when the path names an existing regular file.
bool fileExists(const std::filesystem::path& file);

// The whole content of the file. Throws StorageError when it is missing, not a regular file
// or cannot be read.
std::string readTextFile(const std::filesystem::path& file);

// Everything that can be read from the open descriptor until its end: a file, a pipe, a
// terminal. `name` names it in the StorageError thrown when reading fails.
std::string readAll(int fd, const std::string& name);

// Creates or replaces the file with exactly `text` (no byte-order mark, no added line break).
// A new file gets `newFileMode` (less the umask); a replaced file keeps its own permission
// bits. Missing parent folders are created. Throws StorageError on any failure; the old file,
// if any, is then unchanged and no temporary file is left behind.
void writeTextFile(const std::filesystem::path& file, std::string_view text, std::filesystem::perms newFileMode);

// A file written whole beside its target and flushed to the disk, but not yet in place: the
// first half of writeTextFile, for writers that replace several files together (FileSet.h).
// The temporary file is named ".NAME.tmp.XXXXXX" beside NAME; unless it is placed or let go,
// it is removed when the StagedFile ends. Missing parent folders are created.
class StagedFile {
public:
    // Writes and flushes the temporary file. Throws StorageError; nothing is then left behind.
    StagedFile(const std::filesystem::path& target, std::string_view text, std::filesystem::perms newFileMode);
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& temporary() const { return temporary_; }

    // Renames the temporary file over the target (the folder is not flushed). Throws
    // StorageError and keeps the temporary file when the rename fails.
    void place();
    // From now on the temporary file is someone else's to place or remove.
    void letGo() { owned_ = false; }

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool owned_ = false;
};

// Flushes the folder's entries (renames, new and removed files) to the disk; a folder that
// cannot be flushed is not an error.
void syncFolder(const std::filesystem::path& folder);

// Whether `name` is one of the writer's temporary files (".NAME.tmp.XXXXXX"), and of which
// file name.
bool isTemporaryFileOf(std::string_view name, std::string_view target);

// Removes the temporary files a write left in `folder` when the process was killed halfway
// (only files of the writer's own naming, ".NAME.tmp.XXXXXX"). Meant for start-up, before
// anything writes there. Returns how many were removed; a missing folder is no error.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace engine
