/*
 * Loads materials from JSON files through the resource system. Material::load() installs the
 * loader on first use; the loader fetches the JSON, rejects what is not a material, has
 * reportJunk() name bad fields and then lets read() fill in the object. Bad fields are thus
 * reported but do not stop the load.
 */
#include "engine/render/Material.h"

#include <filesystem>

#include "engine/core/ContentProblems.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// Names every field a material file gets wrong; the material still loads with the rest.
void reportJunk(const Json& j, std::string_view path) {
    auto problem = [&](const std::string& what) { ContentProblems::report("Material " + std::string(path) + ": " + what); };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        // Only a target for readColor(); this function checks values and stores none.
        Color color;
        if (key == "color") {
            if (!readColor(value, color)) problem("\"color\" must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
        } else if (key == "unlit" || key == "transparent" || key == "grayscale" || key == "doubleSided") {
            if (!value.is_boolean()) problem("\"" + key + "\" must be true or false");
        } else if (key == "emission") {
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 1)
                problem("\"emission\" must be a number from 0 to 1");
        } else {
            problem("unknown field \"" + key + "\"");
        }
    }
}

}  // namespace

void Material::read(const Json& j) {
    readField(j, "color", color);
    readField(j, "unlit", unlit);
    readField(j, "transparent", transparent);
    readField(j, "grayscale", grayscale);
    readField(j, "emission", emission);
    readField(j, "doubleSided", doubleSided);
    // An emission of 1.5 has been reported by now and is stored as 1, keeping the field within
    // 0..1.
    emission = clamp01(emission);
}

void Material::registerLoader(Resources& resources) {
    resources.registerLoader<Material>({".json"}, [&resources](const std::filesystem::path& file, std::string_view path) {
        const Json* j = resources.json(path);  // a broken file is reported there
        if (j == nullptr) return std::shared_ptr<Material>();
        // "color" is the one required field and tells a material from other JSON files.
        if (!j->is_object() || !j->contains("color")) {
            ContentProblems::report("Not a material: " + file.string());
            return std::shared_ptr<Material>();
        }
        reportJunk(*j, path);
        auto m = std::make_shared<Material>();
        // The name is the file name without its extension: "Wood" for Wood.json.
        m->name = file.stem().string();
        m->read(*j);
        return m;
    });
}

std::shared_ptr<Material> Material::load(std::string_view path) {
    // Resources belong to the running engine, so without one there is nothing to load from.
    if (path.empty() || !Engine::exists()) return nullptr;
    Resources& res = Engine::get().resources();
    if (!res.hasLoader<Material>()) registerLoader(res);
    return res.load<Material>(path);
}

}  // namespace engine
