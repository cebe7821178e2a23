// Tweens sample: a victory banner punches its scale, a fade image goes to black and then
// calls back, a floating damage number rises and is replayed, and a button pulses endlessly.
// Set up, a loop of frames that prints a few values, tear down.
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

// Stands in for an image's opacity.
class Opacity : public engine::Component {
public:
    float alpha = 1;
};

}  // namespace

int main() {
    using namespace engine;

    // Set up: a headless engine at the fixed 1/60 s step and a few objects.
    Engine engine;
    engine.scenes().openEmpty("Sample");

    GameObject& banner = GameObject::create("TextInfo");
    Tweens::punchScale(banner.transform(), {2, 2, 2}, 0.8f, 2, 1.0f);

    Opacity& fade = GameObject::create("Fade").addComponent<Opacity>();
    fade.alpha = 0;
    bool black = false;
    Tweens::to(fade, &fade.alpha, 1.0f, 1.0f).setEase(Ease::Linear).onComplete([&black] { black = true; });

    GameObject& damage = GameObject::create("Damage");
    const TweenHandle rise = Tweens::moveLocal(damage.transform(), {0, 130, 0}, 1.0f).setAutoKill(false);

    Opacity& button = GameObject::create("FadeButton").addComponent<Opacity>();
    auto get = [&button] { return button.alpha; };
    auto set = [&button](float a) { button.alpha = a; };
    Tweens::sequence(button)
        .append(Tweens::to(button, get, set, 0.5f, 1.0f))
        .append(Tweens::to(button, get, set, 1.0f, 1.0f))
        .setLoops(-1);

    // The loop: one frame, then a look at the values.
    for (int frame = 1; frame <= 150; ++frame) {
        engine.frame();
        if (frame == 90) rise.restart();  // a second hit replays the rising number
        if (frame % 15 == 0)
            std::printf("frame %3lld  banner %5.2f  fade %4.2f%s  damage %6.1f  button %4.2f  tweens %zu\n",
                        static_cast<long long>(Time::frameCount()), banner.transform().localScale().x, fade.alpha,
                        black ? " (black)" : "", damage.transform().localPosition().y, button.alpha,
                        Tweens::activeCount());
    }

    // Tear down: the engine destroys the scene and the tweens with it.
    return black && banner.transform().localScale() == Vec3(1, 1, 1) ? 0 : 1;
}
