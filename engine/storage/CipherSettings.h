// The save cipher's settings: one record of the build, identical for writing and reading.
#pragma once

#include <string>

namespace engine {

struct CipherSettings {
    std::string password;  // passed to the key derivation
    std::string salt;      // 16 characters
    std::string iv;        // initialisation vector, 16 characters
    int keyLengthBits = 128;
};

// The settings every save file of the game is enciphered with.
const CipherSettings& defaultCipherSettings();

}  // namespace engine
