#include "engine/render/Material.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

void Material::read(const Json& j) {
    readField(j, "color", color);
    readField(j, "unlit", unlit);
    readField(j, "transparent", transparent);
    readField(j, "grayscale", grayscale);
    readField(j, "emission", emission);
    readField(j, "doubleSided", doubleSided);
    emission = clamp01(emission);
}

void Material::registerLoader(Resources& resources) {
    resources.registerLoader<Material>({".json"}, [](const std::filesystem::path& file, std::string_view path) {
        std::ifstream in(file);
        Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("color")) {
            Log::error("Not a material: " + file.string());
            return std::shared_ptr<Material>();
        }
        auto m = std::make_shared<Material>();
        m->name = file.stem().string();
        (void)path;
        m->read(j);
        return m;
    });
}

std::shared_ptr<Material> Material::load(std::string_view path) {
    if (path.empty() || !Engine::exists()) return nullptr;
    Resources& res = Engine::get().resources();
    if (!res.hasLoader<Material>()) registerLoader(res);
    return res.load<Material>(path);
}

}  // namespace engine
