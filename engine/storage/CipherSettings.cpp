// The only place where the save cipher's password, salt and initialisation vector are written
// down. Changing any of them makes every existing save file unreadable.
#include "engine/storage/CipherSettings.h"

namespace engine {

const CipherSettings& defaultCipherSettings() {
    static const CipherSettings settings{
        .password = "mossgrain",
        .salt = "Tn3vPq8sWd6jRk1#",
        .iv = "Kp7%wQ2m]Zr8{Ly4",
        .keyLengthBits = 128,
    };
    return settings;
}

}  // namespace engine
