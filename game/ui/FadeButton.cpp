/*
 * Resolves the image once, in start, and then runs an endless two-step sequence on its alpha, with
 * the image itself as the tween's target.
 */
#include "game/ui/FadeButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void FadeButton::load(const engine::Json& props) { engine::readField(props, "image", imagePath_); }

void FadeButton::start() {
    engine::GameObject* o = imagePath_.empty() ? &gameObject() : gameObject().find(imagePath_);
    // A path that finds no object leaves Image as it was, so a handle assigned beforehand still
    // gets the pulse.
    if (o) Image = engine::Handle(o->getComponent<engine::ui::Image>());
    engine::ui::Image* img = Image.get();
    if (!img) return;
    const engine::Handle<engine::Object> target(img);
    auto get = [img] { return img->color.a; };
    auto set = [img](float a) { img->setAlpha(a); };
    engine::Tweens::sequence(target)
        .append(engine::Tweens::to(target, get, set, 0.5f, 1.0f))
        .append(engine::Tweens::to(target, get, set, 1.0f, 1.0f))
        .setLoops(-1);
}

}  // namespace game
