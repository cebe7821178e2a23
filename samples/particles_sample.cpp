// Particles sample: the hit sparks, a smoke puff, a fire and a heal glow from their
// templates; the fire burns until it is stopped, the bursts die out on their own. Set up,
// a loop of frames that prints how many particles each effect has, tear down.
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"

int main() {
    using namespace engine;
    registerEngineComponents();
    Engine engine;
    engine.scenes().openEmpty("Sample");

    const char* names[] = {"ThrowEffect", "Effects/SmokePuff", "Effects/Fire", "Effects/HealGlow"};
    std::vector<ParticleSystem*> systems;
    float x = -3;
    for (const char* n : names) {
        GameObject* fx = Templates::instantiate(n, {x, 0.5f, 0}, Quat{});
        x += 2;
        ParticleSystem* ps = fx ? fx->getComponent<ParticleSystem>() : nullptr;
        if (!ps) {
            std::printf("missing effect %s\n", n);
            return 1;
        }
        ps->play();  // with its children (the sparks' flash)
        systems.push_back(ps);
    }
    ParticleSystem& fire = *systems[2];
    for (int frame = 1; frame <= 180; ++frame) {
        if (frame == 90) fire.stop();  // no new flames; the last ones burn out
        engine.frame();
        if (frame % 15 == 0) {
            std::printf("frame %3d ", frame);
            for (std::size_t i = 0; i < systems.size(); ++i)
                std::printf(" %s %3zu%s", names[i], systems[i]->particleCount(), systems[i]->isPlaying() ? "*" : " ");
            std::printf("\n");
        }
    }
    for (ParticleSystem* ps : systems)
        if (ps->isPlaying() || ps->isAlive()) return 1;
    return 0;
}
