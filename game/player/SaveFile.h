// Reading and writing one save file: the record's compact JSON text, enciphered, as Base64,
// in the data folder. A file that cannot be read is kept aside under a new name before the
// game writes over it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Aes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/TextFile.h"

namespace game {

// The path of a save file ("/Player.json") in the data folder.
inline std::filesystem::path SaveFilePath(std::string_view name) { return engine::DataFolder::dataFile(name); }

// Writes the record whole (atomically). Throws StorageError or JsonError.
template <engine::JsonRecord T>
void SerializeToJson(const T& record, const std::filesystem::path& file) {
    engine::writeTextFile(file, engine::AES::Encrypt(std::string_view(engine::toJson(record))), engine::kPrivateFileMode);
}

// The JSON text inside a save file. Throws StorageError or CipherError.
inline std::string DecodeSaveFile(const std::filesystem::path& file) {
    return engine::AES::Decrypt(engine::readTextFile(file));
}

// Overwrites the record's fields with those of the file. Throws StorageError, CipherError or
// JsonError, leaving the record unchanged.
template <engine::JsonRecord T>
void DeserializeFromJsonOverwrite(T& record, const std::filesystem::path& file) {
    engine::fromJsonOverwrite(DecodeSaveFile(file), record);
}

// Copies the file to "<name>.broken-YYYYMMDD-HHMMSS" (UTC) beside it, adding "-2", "-3", ...
// when that name is taken, so no earlier copy is ever replaced. Returns the copy's path, or
// an empty path (logged) when the copy could not be made.
std::filesystem::path KeepBrokenFile(const std::filesystem::path& file);

}  // namespace game
