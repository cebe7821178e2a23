/*
 * Builds content without waking it so that faults surface as report lines. CheckLoadableContent
 * makes one LoadCheck and calls run, which goes through scenes, object templates, the audio list,
 * animators and materials in that order. Missing required files and scenes without an object array
 * are appended directly to the caller's vector; the other loads discard their results and leave
 * reporting to the engine, so a collector must already be listening.
 */
#include "game/core/ContentLoadCheck.h"

#include <string_view>

#include "engine/anim/AnimationAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Material.h"

namespace game {
namespace {

// Run-long objects the village creates from templates on its first start.
constexpr const char* kPersistentTemplates[] = {"@GameData", "@Tutorial"};
constexpr const char* kAudioList = "Audio/Audio";

std::string_view withoutFolder(std::string_view path, std::string_view folder) {
    // The extra 1 drops the slash: for "Animators/UI/Item" and "Animators", substr(10) leaves
    // "UI/Item". The path must begin with the folder, and the result points into the path's own
    // storage.
    return path.substr(folder.size() + 1);  // "Objects/UI/Item" -> "UI/Item"
}

class LoadCheck {
public:
    explicit LoadCheck(std::vector<std::string>& problems)
        : problems_(problems), resources_(engine::Engine::get().resources()), scratch_("(content check)") {}

    void run() {
        // Only presence is tested here; the listing below builds these two scenes along with the
        // rest.
        for (const char* scene : {kFirstScene, kVillageScene}) required("Scenes/" + std::string(scene), "the start-up scene");
        for (const std::string& path : resources_.list("Scenes", {".json"})) buildScene(path);

        for (const char* name : kPersistentTemplates) required("Objects/" + std::string(name), "the run-long template");
        for (const std::string& path : resources_.list("Objects", {".json"})) buildObject(path);

        if (required(kAudioList, "the audio list")) buildObject(kAudioList);

        for (const std::string& path : resources_.list("Animators", {".json"}))
            engine::AnimationAssets::get().controller(withoutFolder(path, "Animators"));
        // Materials load by their full path, whereas controllers are looked up without the folder.
        for (const std::string& path : resources_.list("Materials", {".json"})) engine::Material::load(path);
    }

private:
    // A file the game cannot start without. A broken one is reported by the loader itself.
    bool required(const std::string& path, std::string_view what) {
        if (resources_.json(path) != nullptr) return true;
        if (!resources_.exists(path)) problems_.push_back("Content: " + std::string(what) + " " + path + " is missing");
        return false;
    }

    void buildScene(const std::string& path) {
        const engine::Json* scene = resources_.json(path);
        if (scene == nullptr) return;
        // find runs only on an object root; an array or number takes end(), and the test below
        // stops before objects is dereferenced.
        const auto objects = scene->is_object() ? scene->find("objects") : scene->end();
        if (!scene->is_object() || objects == scene->end() || !objects->is_array()) {
            problems_.push_back("Content: " + path + ": \"objects\" must be an array of object descriptions");
            return;
        }
        for (const engine::Json& object : *objects) engine::Templates::buildAsleep(object, nullptr, scratch_, path);
    }

    void buildObject(const std::string& path) {
        if (const engine::Json* description = resources_.json(path))
            engine::Templates::buildAsleep(*description, nullptr, scratch_, path);
    }

    std::vector<std::string>& problems_;
    engine::Resources& resources_;
    engine::Scene scratch_;  // holds the built trees, never woken, until the check ends
};

}  // namespace

void CheckLoadableContent(std::vector<std::string>& problems) { LoadCheck(problems).run(); }

}  // namespace game
