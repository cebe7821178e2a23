// Parsed animation assets of the running engine, loaded on first use and shared:
// clips from "Animations/<path>" and animator controllers from "Animators/<path>".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimationClip;
class AnimatorController;

class AnimationAssets {
public:
    // The assets of the running engine (made on first use).
    static AnimationAssets& get();

    // nullptr (logged as a warning) when missing.
    std::shared_ptr<const AnimationClip> clip(std::string_view path);
    std::shared_ptr<const AnimatorController> controller(std::string_view path);

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

}  // namespace engine
