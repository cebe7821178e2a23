// A sound clip: an Ogg Vorbis (or WAV) file under assets/, loaded by path ("Audio/coins").
// Only its header is read here (name, file, length), so headless runs know how long a
// clip plays without decoding it; the audio back end decodes the samples itself.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources;

class SoundClip {
public:
    std::string name;             // "coins"
    std::string path;             // "Audio/coins"
    std::filesystem::path file;
    double length = 0;            // seconds

    // The clip at a resource path of the running engine, or nullptr when there is none
    // (or the file is not a readable Ogg Vorbis or WAV file, which is logged).
    static std::shared_ptr<SoundClip> load(std::string_view path);
    static void registerLoader(Resources& resources);

    // Length in seconds of an Ogg Vorbis or PCM WAV file; negative when unreadable.
    static double readLength(const std::filesystem::path& file);
};

}  // namespace engine
