#include "game/ui/FadeInOutScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FadeInOutScreen::awake() {
    Instance = this;
    _image = getComponent<engine::ui::Image>();
    engine::ui::RectTransform& r = engine::ui::rectOf(gameObject());
    r.anchoredPosition = {};
}

void FadeInOutScreen::start() { TweenFromBlack(nullptr); }

void FadeInOutScreen::SetActive(bool active) {
    if (auto* img = _image.get()) img->gameObject().setActive(active);
}

engine::Routine FadeInOutScreen::fade(float to, std::function<void()> action, bool hideAtEnd) {
    engine::ui::Image* img = _image.get();
    const float from = img ? img->color.a : to;
    float t = 0;
    while (t < kDuration) {
        co_await engine::NextFrame();
        // Fades run in real time, so a paused fight still fades.
        t += engine::Time::unscaledDeltaTime();
        if ((img = _image.get())) img->color.a = engine::lerp(from, to, engine::clamp01(t / kDuration));
    }
    fade_ = {};
    if (action) action();
    if (hideAtEnd) SetActive(false);
}

void FadeInOutScreen::TweenToBlack(std::function<void()> action) {
    SetActive(true);
    stopRoutine(fade_);
    fade_ = startRoutine(fade(1.0f, std::move(action), false));
}

void FadeInOutScreen::TweenFromBlack(std::function<void()> action) {
    SetActive(true);
    stopRoutine(fade_);
    fade_ = startRoutine(fade(0.0f, std::move(action), true));
}

void FadeInOutScreen::LoadScene(const std::string& scene) {
    if (FadeInOutScreen* f = Instance.get()) {
        f->TweenToBlack([scene] { engine::Engine::get().scenes().load(scene); });
        return;
    }
    engine::Engine::get().scenes().load(scene);
}

}  // namespace game
