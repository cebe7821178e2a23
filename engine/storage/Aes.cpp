/*
 * Enciphers text or bytes to Base64 and back, using OpenSSL for key derivation and AES-CBC.
 * Encrypt zero-fills to whole blocks, runs the cipher and encodes; Decrypt trims, decodes, runs
 * the same cipher routine backwards, strips the fill and checks that the result is UTF-8. Both
 * directions share one mutex-guarded cached key. Failures surface as CipherError.
 */
#include "engine/storage/Aes.h"

#include <array>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <vector>

namespace engine {
namespace {

constexpr int kIterations = 1000;
// Serves as both the AES block size and the required length of the initialisation vector.
constexpr std::size_t kBlock = 16;

// Lets the unique_ptr free the context on every path out of runCipher, including the throws.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const EVP_CIPHER* cipherFor(const CipherSettings& settings) {
    switch (settings.keyLengthBits) {
        case 128: return EVP_aes_128_cbc();
        case 192: return EVP_aes_192_cbc();
        case 256: return EVP_aes_256_cbc();
        default: throw CipherError("cipher key length must be 128, 192 or 256 bits, not " + std::to_string(settings.keyLengthBits));
    }
}

}  // namespace

// The key size follows the settings, so 128 bits gives 16 bytes. It does not check for a supported
// size; runCipher does that first through cipherFor. Each call here repeats the full derivation,
// bypassing the cache.
std::vector<std::uint8_t> deriveCipherKey(const CipherSettings& settings) {
    std::vector<std::uint8_t> key(static_cast<std::size_t>(settings.keyLengthBits / 8));
    const auto* salt = reinterpret_cast<const unsigned char*>(settings.salt.data());
    if (PKCS5_PBKDF2_HMAC(settings.password.data(), static_cast<int>(settings.password.size()), salt,
                          static_cast<int>(settings.salt.size()), kIterations, EVP_sha1(),
                          static_cast<int>(key.size()), key.data()) != 1) {
        throw CipherError("key derivation failed");
    }
    return key;
}

namespace {

// The derivation costs as much as enciphering many save files, and its result depends only on
// the settings, so the key of the last settings used is kept: a save or load of every file
// derives it once per process.
std::vector<std::uint8_t> deriveKey(const CipherSettings& settings) {
    // A single entry: alternating between two settings derives the key again on every switch.
    struct Cached {
        std::string password, salt;
        int bits = 0;
        std::vector<std::uint8_t> key;
    };
    static std::mutex mutex;
    static Cached cached;
    // Held during the derivation too, so a second thread waits for the key instead of deriving it
    // again.
    const std::lock_guard lock(mutex);
    if (cached.key.empty() || cached.bits != settings.keyLengthBits || cached.password != settings.password ||
        cached.salt != settings.salt) {
        // The new entry is complete before it is assigned, so a failed derivation leaves the
        // previous one intact.
        cached = Cached{settings.password, settings.salt, settings.keyLengthBits, deriveCipherKey(settings)};
    }
    // Returned as a copy, because another thread may replace the entry once the lock is released.
    return cached.key;
}

// Runs AES-CBC over whole blocks, without padding, in either direction.
std::vector<std::uint8_t> runCipher(const CipherSettings& settings, const std::uint8_t* data, std::size_t size,
                                    bool encrypt) {
    // Must precede deriveKey, so that an unsupported key length is rejected before a key of that
    // size is made.
    const EVP_CIPHER* cipher = cipherFor(settings);
    if (settings.iv.size() != kBlock) {
        throw CipherError("cipher initialisation vector must be 16 bytes, not " + std::to_string(settings.iv.size()));
    }
    const std::vector<std::uint8_t> key = deriveKey(settings);
    const auto* iv = reinterpret_cast<const unsigned char*>(settings.iv.data());

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw CipherError("cannot create a cipher context");
    // Padding can be switched off only once the context is set up. From then on the final call
    // fails if the input is not a whole number of blocks.
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw CipherError("cannot set up the cipher");
    }
    // One spare block gives OpenSSL the room it may need; the resize below cuts the result to what
    // was written.
    std::vector<std::uint8_t> out(size + kBlock);
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data, static_cast<int>(size)) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        throw CipherError(encrypt ? "encryption failed" : "decryption failed");
    }
    out.resize(static_cast<std::size_t>(written + finalWritten));
    return out;
}

// Returns -1 for '=' as well, leaving base64Decode to judge whether padding is allowed there.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isTrailingBlank(char c) { return c == '\n' || c == '\r' || c == ' ' || c == '\t'; }

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Three bytes make 24 bits, read as four 6-bit digits: "Man" is 0x4D616E, giving 19, 22,
        // 5, 46, or "TWFu".
        const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One or two bytes remain, with zeros for the missing low bits: "M" alone becomes "TQ==".
    if (rest > 0) {
        std::uint32_t n = std::uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw CipherError("not Base64 text: its length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;

    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t n = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int digit = base64Digit(c);
            if (digit < 0) {
                // Only the counted padding places of the last group may hold '='. "TQ=A" counts
                // one, so its '=' at j = 2 fails the test j >= 3 and throws.
                if (c == '=' && last && j >= 4 - padding) {
                    digit = 0;
                } else {
                    throw CipherError("not Base64 text: unexpected character at position " + std::to_string(i + j));
                }
            }
            n = (n << 6) | static_cast<std::uint32_t>(digit);
        }
        out += static_cast<char>((n >> 16) & 0xff);
        // Each padding character drops one byte from the last group: "TQ==" yields 0x4D and
        // nothing more.
        if (!last || padding < 2) out += static_cast<char>((n >> 8) & 0xff);
        if (!last || padding < 1) out += static_cast<char>(n & 0xff);
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        // The smallest code point that needs this sequence length; anything below it is an
        // overlong form. C0 80 decodes to 0, under 0x80, and is rejected.
        std::uint32_t minimum = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            length = 2, code = c & 0x1f, minimum = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            length = 3, code = c & 0x0f, minimum = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            length = 4, code = c & 0x07, minimum = 0x10000;
        } else {
            // A continuation byte in lead position, or a lead of 0xF8 and above.
            return false;
        }
        // Catches a sequence cut off by the end of the text before its bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t j = 1; j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + j]);
            if ((next & 0xc0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, then 0x20AC.
            code = (code << 6) | (next & 0x3f);
        }
        if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

std::string AES::Encrypt(std::string_view value, const CipherSettings& settings) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()), settings);
}

// Accepts any bytes, but Decrypt returns only UTF-8 text, so other binary data does not come back.
std::string AES::Encrypt(std::span<const std::uint8_t> value, const CipherSettings& settings) {
    std::vector<std::uint8_t> plain(value.begin(), value.end());
    // runCipher adds no padding, so whole blocks are made here: 17 bytes grow to 32, while 16 stay
    // 16.
    plain.resize((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    const std::vector<std::uint8_t> cipher = runCipher(settings, plain.data(), plain.size(), true);
    return base64Encode(cipher);
}

std::string AES::Decrypt(std::string_view value, const CipherSettings& settings) {
    while (!value.empty() && isTrailingBlank(value.back())) value.remove_suffix(1);
    // Checked here because base64Decode accepts empty text and returns no bytes.
    if (value.empty()) throw CipherError("nothing to decipher: the text is empty");
    const std::string cipher = base64Decode(value);
    if (cipher.size() % kBlock != 0) {
        throw CipherError("damaged cipher text: " + std::to_string(cipher.size()) +
                          " bytes is not a whole number of 16-byte blocks");
    }
    std::vector<std::uint8_t> plainBytes =
        runCipher(settings, reinterpret_cast<const std::uint8_t*>(cipher.data()), cipher.size(), false);
    std::string plain(plainBytes.begin(), plainBytes.end());
    const std::size_t end = plain.find_last_not_of('\0');
    // A plain text of nothing but NULs finds no end and becomes empty.
    plain.resize(end == std::string::npos ? 0 : end + 1);
    // With padding off, a wrong key still deciphers without an error from OpenSSL, so this check
    // is what reports it.
    if (!isValidUtf8(plain)) {
        throw CipherError("the deciphered bytes are not text: wrong key or altered file");
    }
    return plain;
}

}  // namespace engine
