#include "game/ui/FadeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void FadeButton::load(const engine::Json& props) { engine::readField(props, "image", imagePath_); }

void FadeButton::start() {
    engine::GameObject* o = imagePath_.empty() ? &gameObject() : gameObject().find(imagePath_);
    if (o) Image = o->getComponent<engine::ui::Image>();
    if (Image) startRoutine(pulse());
}

engine::Routine FadeButton::pulse() {
    const float ends[2] = {0.5f, 1.0f};
    for (int leg = 0;; leg ^= 1) {
        engine::ui::Image* img = Image.get();
        if (!img) co_return;
        const float from = img->color.a, to = ends[leg];
        for (float t = 0; t < 1.0f;) {
            co_await engine::NextFrame();
            t += engine::Time::deltaTime();
            if ((img = Image.get())) img->color.a = engine::lerp(from, to, engine::clamp01(t));
        }
    }
}

}  // namespace game
