// A picture for the interface: a PNG file under assets/ (or content/), loaded by path
// ("Icons/Gold", "Icons/language/DE") through engine::Resources. Only the header is read
// here (name, file, pixel size); the renderer loads the pixels itself and may keep its
// texture in `rendererData`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace engine::ui {

class Sprite {
public:
    std::string name;                // the file name without extension ("Gold")
    std::string path;                // the resource path it was loaded by ("Icons/Gold")
    std::filesystem::path file;      // the PNG file
    int width = 0, height = 0;       // pixels

    // Free for the renderer (a texture id); never touched by the interface.
    mutable std::uintptr_t rendererData = 0;

    // The sprite at a resource path of the running engine, or nullptr when there is none
    // (or it is not a readable PNG, which is logged).
    static std::shared_ptr<Sprite> load(std::string_view path);

    // Reads the pixel size from a PNG file's header; false when it is not a PNG.
    static bool readPngSize(const std::filesystem::path& file, int& width, int& height);

    // Makes Resources::load<Sprite> work for ".png" files (done by load() when needed).
    static void registerLoader(Resources& resources);
};

}  // namespace engine::ui
