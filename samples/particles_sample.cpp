// Particles sample: the hit sparks, a smoke puff, frost, a fire and a heal glow from their
// templates; the fire and the frost run until they are stopped, the bursts die out on their
// own. Set up, a loop of frames that prints how many particles each effect has, tear down.
// With "--window picture.png" every effect is started once more at the end, timed so that
// the picture catches them all at once.
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "SampleView.h"

int main(int argc, char** argv) {
    using namespace engine;
    registerEngineComponents();
    SampleView view(argc, argv);
    Engine engine(view.config());
    view.attach(engine);
    engine.scenes().openEmpty("Sample");

    // A stage: dark ground, sun and the game's tilted orthographic camera.
    Templates::fromDescription(Json::parse(R"({"name": "Stage", "children": [
        {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "size": [14, 10]},
                                           "color": "#5a4a36"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight"}]},
        {"name": "Main Camera", "position": [0, 4.6, -4.0], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "orthographicSize": 2.5}]}]})"));

    const char* names[] = {"ThrowEffect", "Effects/SmokePuff", "Effects/Frost", "Effects/Fire", "Effects/HealGlow"};
    std::vector<ParticleSystem*> systems;
    float x = -3.5f;
    for (const char* n : names) {
        GameObject* fx = Templates::instantiate(n, {x, 0.5f, 0}, Quat{});
        x += 1.75f;
        ParticleSystem* ps = fx ? fx->getComponent<ParticleSystem>() : nullptr;
        if (!ps) {
            std::printf("missing effect %s\n", n);
            return 1;
        }
        ps->play();  // with its children (the sparks' flash)
        systems.push_back(ps);
    }
    ParticleSystem& sparks = *systems[0];
    ParticleSystem& smoke = *systems[1];
    ParticleSystem& frost = *systems[2];
    ParticleSystem& fire = *systems[3];
    ParticleSystem& heal = *systems[4];
    for (int frame = 1; frame <= 180; ++frame) {
        if (frame == 90) {  // no new flames or frost; the last ones fade out
            fire.stop();
            frost.stop();
        }
        engine.frame();
        view.present();
        if (frame % 15 == 0) {
            std::printf("frame %3d ", frame);
            for (std::size_t i = 0; i < systems.size(); ++i)
                std::printf(" %s %3zu%s", names[i], systems[i]->particleCount(), systems[i]->isPlaying() ? "*" : " ");
            std::printf("\n");
        }
    }
    bool ok = true;
    for (ParticleSystem* ps : systems)
        if (ps->isPlaying() || ps->isAlive()) ok = false;

    if (view.windowed()) {
        // The looping effects fill up first, the short bursts go off last.
        for (int frame = 1; frame <= 45; ++frame) {
            if (frame == 1) {
                fire.play();
                frost.play();
            }
            if (frame == 25) {
                smoke.play();
                heal.play();
            }
            if (frame == 40) sparks.play();
            engine.frame();
            view.present();
        }
    }
    return view.finish() && ok ? 0 : 1;
}
