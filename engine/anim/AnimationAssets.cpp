/*
 * Caches parsed clips and controllers by path, so that objects using the same path share one
 * read-only asset. The cache is a service of the running Engine. A path is looked up in the map
 * first, then read from resources, parsed and stored.
 */
#include "engine/anim/AnimationAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/ContentProblems.h"

namespace engine {

AnimationAssets& AnimationAssets::get() {
    Engine& e = Engine::get();
    if (auto* a = e.service<AnimationAssets>()) return *a;
    return e.setService(std::make_unique<AnimationAssets>());
}

std::shared_ptr<const AnimationClip> AnimationAssets::clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    const Json* json = Engine::get().resources().json("Animations/" + std::string(path));
    std::shared_ptr<const AnimationClip> clip;
    if (!json) ContentProblems::report("Animation clip not found: " + std::string(path), LogLevel::Warning);
    else clip = AnimationClip::fromJson(*json, path);
    // A missing clip is stored as null too, so later requests return null without reading or
    // reporting again.
    clips_.emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const AnimatorController> AnimationAssets::controller(std::string_view path) {
    if (auto it = controllers_.find(path); it != controllers_.end()) return it->second;
    const Json* json = Engine::get().resources().json("Animators/" + std::string(path));
    std::shared_ptr<const AnimatorController> ctrl;
    // The parser is handed this cache along with the JSON.
    if (!json) ContentProblems::report("Animator controller not found: " + std::string(path), LogLevel::Warning);
    else ctrl = AnimatorController::fromJson(*json, path, *this);
    controllers_.emplace(std::string(path), ctrl);
    return ctrl;
}

}  // namespace engine
