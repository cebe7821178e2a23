/*
 * Turns PNG files into Sprite records by checking the first 24 bytes and taking the pixel size
 * from them, without decoding the picture. Sprite::load() asks the engine's Resources, registering
 * the loader first if it has none, so callers need no set-up step. Without a running engine it
 * returns null.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine::ui {

bool Sprite::readPngSize(const std::filesystem::path& file, int& width, int& height) {
    // Signature (8 bytes), then the IHDR chunk: length (4), "IHDR" (4), width (4), height (4).
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    // A file shorter than 24 bytes fails here, so the fixed offsets below stay within data that
    // was really read.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto be32 = [&](std::size_t at) {
        // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. Each byte is widened to unsigned
        // first, as shifting a promoted int by 24 could reach its sign bit.
        return (static_cast<std::uint32_t>(head[at]) << 24) | (static_cast<std::uint32_t>(head[at + 1]) << 16) |
               (static_cast<std::uint32_t>(head[at + 2]) << 8) | static_cast<std::uint32_t>(head[at + 3]);
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The limit of 65536 per side also keeps the casts to int in range. The outputs are written
    // only after every check has passed.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void Sprite::registerLoader(Resources& resources) {
    resources.registerLoader<Sprite>({".png"}, [](const std::filesystem::path& file, std::string_view path) {
        auto sprite = std::make_shared<Sprite>();
        if (!readPngSize(file, sprite->width, sprite->height)) {
            Log::error("Not a PNG picture: " + file.string());
            return std::shared_ptr<Sprite>();
        }
        sprite->file = file;
        sprite->path = std::string(path);
        sprite->name = file.stem().string();
        return sprite;
    });
}

std::shared_ptr<Sprite> Sprite::load(std::string_view path) {
    if (path.empty() || !Engine::exists()) return nullptr;
    Resources& res = Engine::get().resources();
    if (!res.hasLoader<Sprite>()) registerLoader(res);
    return res.load<Sprite>(path);
}

}  // namespace engine::ui
