// The scene fade: a full-screen black image. Every scene opens with a one-second fade from
// black; every scene change fades to black for one second and then loads the next scene.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace game {

class FadeInOutScreen : public engine::Component {
public:
    static inline engine::Handle<FadeInOutScreen> Instance;
    static constexpr float kDuration = 1.0f;

    engine::Handle<engine::ui::Image> _image;

    // Shows the image and fades it to opaque; then runs `action` (may be empty). The image
    // stays black.
    void TweenToBlack(std::function<void()> action);
    // Shows the image and fades it to clear; then runs `action` and hides the image.
    void TweenFromBlack(std::function<void()> action);
    void SetActive(bool active);
    bool IsFading() const { return fade_.alive(); }

    // A scene change: the fade to black with the scene load as its action (a plain load
    // when the scene has no fade screen).
    static void LoadScene(const std::string& scene);

protected:
    void awake() override;
    void start() override;

private:
    void fade(float to, std::function<void()> done);
    engine::TweenHandle fade_;
};

}  // namespace game
