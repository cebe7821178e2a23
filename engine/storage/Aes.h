// The save-file cipher: AES-128-CBC over the text, as Base64.
//
// Encrypt: key = the first 16 bytes of PBKDF2-HMAC-SHA1 (1000 rounds) over the password with
// the salt text; the plain bytes get zero bytes appended up to the next multiple of 16 (none
// when already a multiple); the cipher bytes are written as standard Base64 with '=' padding
// and no line breaks. Decrypt reverses it and strips every trailing NUL character, so a text
// must not itself end in NUL characters to come back unchanged.
//
// The key depends only on the settings; the key of the last settings used is kept for the next
// call, so enciphering many files costs one key derivation.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/CipherSettings.h"

namespace engine {

// Text that cannot be deciphered: empty, not Base64, a length that is not a whole number of
// blocks, or a result that is not UTF-8 text (a wrong key or an altered file). Also settings
// with a salt or initialisation vector of the wrong length.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AES {
public:
    // Base64 text of the enciphered UTF-8 bytes of `value`.
    static std::string Encrypt(std::string_view value, const CipherSettings& settings = defaultCipherSettings());
    static std::string Encrypt(std::span<const std::uint8_t> value,
                               const CipherSettings& settings = defaultCipherSettings());

    // The plain text of Base64 cipher text. Line breaks and blanks at the very end of the text
    // (an editor's final newline) are ignored; any other character outside the Base64 alphabet
    // is an error. Throws CipherError.
    static std::string Decrypt(std::string_view value, const CipherSettings& settings = defaultCipherSettings());
};

// Runs the key derivation of the settings (what Encrypt and Decrypt do once per process).
std::vector<std::uint8_t> deriveCipherKey(const CipherSettings& settings = defaultCipherSettings());

// Standard Base64 with '=' padding and no line breaks.
std::string base64Encode(std::span<const std::uint8_t> bytes);
// Strict decoding of standard Base64 (length a multiple of 4, padding only at the end).
// Throws CipherError.
std::string base64Decode(std::string_view text);

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);

}  // namespace engine
