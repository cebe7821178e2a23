/*
 * Loads sound clips as metadata, working out the length in seconds from the file's headers without
 * decoding audio. `load` registers the loader with the engine's resources when it is not there
 * yet, and that loader calls `readLength`, which picks the Ogg or WAV reader by the file's first
 * bytes. A negative length means failure throughout and ends as a logged error and a null clip.
 */
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Assembles the bytes explicitly, so the result depends on neither the machine's byte order nor
// alignment.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(p[3]) << 24;
}

// Ogg: the identification header in the first page gives the sample rate; the granule
// position of the last page is the number of samples per channel.
double oggLength(const std::vector<unsigned char>& d) {
    const unsigned char* vorbis = nullptr;
    // The bound keeps the four rate bytes, at offsets 12 to 15 from the match, inside the data.
    for (std::size_t i = 0; i + 16 < d.size() && i < 4096; ++i)
        if (d[i] == 1 && std::memcmp(&d[i + 1], "vorbis", 6) == 0) {
            vorbis = &d[i];
            break;
        }
    if (!vorbis) return -1;
    const std::uint32_t rate = le32(vorbis + 12);
    if (rate == 0) return -1;
    // A page header takes at least 27 bytes, so the search for the last page starts there and runs
    // backwards. The index is unsigned, hence the explicit exit at 0 instead of a loop condition.
    for (std::size_t i = d.size() >= 27 ? d.size() - 27 : 0;; --i) {
        if (std::memcmp(&d[i], "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            // The position is a little-endian 64-bit value at offset 6 of the page, so its highest
            // byte is read first. A value of 441000 at 44100 Hz gives 10 seconds.
            for (int b = 7; b >= 0; --b) granule = granule << 8 | d[i + 6 + static_cast<std::size_t>(b)];
            return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return -1;
}

double wavLength(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return -1;
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::uint32_t size = le32(&d[at + 4]);
        // The byte rate lies 8 bytes into the chunk's body, after its 8 byte header.
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 20 <= d.size()) byteRate = le32(&d[at + 16]);
        // The format chunk has to come before the data, or the rate is still 0 and the length
        // unknown. With 352800 bytes at 176400 per second the clip lasts 2 seconds.
        if (std::memcmp(&d[at], "data", 4) == 0) return byteRate ? static_cast<double>(size) / byteRate : -1;
        at += 8 + size + (size & 1);
    }
    return -1;
}

}  // namespace

double SoundClip::readLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() >= 4 && std::memcmp(d.data(), "OggS", 4) == 0) return oggLength(d);
    return wavLength(d);
}

void SoundClip::registerLoader(Resources& resources) {
    resources.registerLoader<SoundClip>({".ogg", ".wav"}, [](const std::filesystem::path& file, std::string_view path) {
        const double length = readLength(file);
        if (length < 0) {
            Log::error("Not a sound clip: " + file.string());
            // Typed rather than plain `nullptr`, so that both returns give the lambda the same
            // type.
            return std::shared_ptr<SoundClip>();
        }
        auto clip = std::make_shared<SoundClip>();
        clip->name = file.stem().string();
        // The resource path, not the file path, is what the silent back end counts and records
        // clips by.
        clip->path = std::string(path);
        clip->file = file;
        clip->length = length;
        return clip;
    });
}

std::shared_ptr<SoundClip> SoundClip::load(std::string_view path) {
    if (path.empty() || !Engine::exists()) return nullptr;
    Resources& res = Engine::get().resources();
    if (!res.hasLoader<SoundClip>()) registerLoader(res);
    return res.load<SoundClip>(path);
}

}  // namespace engine
