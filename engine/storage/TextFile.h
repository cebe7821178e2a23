// Whole-file text reading and writing. Writing is atomic: the text goes to a temporary file in
// the same folder, is flushed to the disk and renamed over the old file, so a crash or a full
// disk leaves either the old file or the new one, never half a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/StorageError.h"

namespace engine {

// True when the path names an existing regular file.
bool fileExists(const std::filesystem::path& file);

// The whole content of the file. Throws StorageError when it is missing or cannot be read.
std::string readTextFile(const std::filesystem::path& file);

// Creates or replaces the file with exactly `text` (no byte-order mark, no added line break).
// Missing parent folders are created. Throws StorageError on any failure; the old file, if
// any, is then unchanged and no temporary file is left behind.
void writeTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
