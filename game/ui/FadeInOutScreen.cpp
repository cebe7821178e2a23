/*
 * Drives the alpha of one image through a single tween handle, so a new fade ends the one before
 * it. Scene changes come in through the static LoadScene, which reaches the screen by the Instance
 * set in awake. Work that follows a fade travels as a callback and runs when the fade completes,
 * or at once when there is no image.
 */
#include "game/ui/FadeInOutScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FadeInOutScreen::awake() {
    Instance = engine::Handle(this);
    _image = engine::Handle(getComponent<engine::ui::Image>());
    engine::ui::RectTransform& r = engine::ui::rectOf(gameObject());
    r.anchoredPosition = {};
}

void FadeInOutScreen::start() { TweenFromBlack(nullptr); }

void FadeInOutScreen::SetActive(bool active) {
    if (auto* img = _image.get()) img->gameObject().setActive(active);
}

void FadeInOutScreen::fade(float to, std::function<void()> done) {
    engine::ui::Image* img = _image.get();
    if (!img) {
        if (done) done();
        return;
    }
    fade_.kill();
    // Fades run in real time, so a paused fight still fades.
    fade_ = engine::Tweens::to(
                engine::Handle<engine::Object>(img), [img] { return img->color.a; }, [img](float a) { img->setAlpha(a); }, to,
                kDuration)
                .setEase(engine::Ease::Linear)
                .setUnscaled();
    if (done) fade_.onComplete(std::move(done));
}

void FadeInOutScreen::TweenToBlack(std::function<void()> action) {
    SetActive(true);
    fade(1.0f, std::move(action));
}

void FadeInOutScreen::TweenFromBlack(std::function<void()> action) {
    SetActive(true);
    // The action may destroy this screen, for example by changing the scene, so the hiding
    // afterwards goes through a handle that is checked again.
    fade(0.0f, [self = engine::Handle<FadeInOutScreen>(this), action = std::move(action)] {
        if (action) action();
        if (FadeInOutScreen* f = self.get()) f->SetActive(false);
    });
}

void FadeInOutScreen::LoadScene(const std::string& scene) {
    if (FadeInOutScreen* f = Instance.get()) {
        f->TweenToBlack([scene] { engine::Engine::get().scenes().load(scene); });
        return;
    }
    engine::Engine::get().scenes().load(scene);
}

}  // namespace game
