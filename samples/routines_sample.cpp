// Timed routines sample: a farm plot grows in four one-second steps, a cooldown waits in
// real time while the fight is paused, and a door waits until it is told to open.
// Set up, a loop of frames that prints what happened, tear down.
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace {

class Plot : public engine::Component {
public:
    int stage = 0;
    engine::Routine grow() {
        while (stage < 4) {
            co_await engine::Wait(1.0f);
            ++stage;
            std::printf("  frame %3lld: the plot grew to stage %d\n",
                        static_cast<long long>(engine::Time::frameCount()), stage);
        }
    }

protected:
    void start() override { startRoutine(grow()); }
};

class Cooldown : public engine::Component {
public:
    bool ready = false;
    engine::Routine run() {
        co_await engine::WaitRealtime(2.0f);  // counts on while the time scale is 0
        ready = true;
        std::printf("  frame %3lld: the potion is ready again\n", static_cast<long long>(engine::Time::frameCount()));
    }

protected:
    void start() override { startRoutine(run()); }
};

class Door : public engine::Component {
public:
    bool told = false;
    bool open = false;
    engine::Routine waitToOpen() {
        co_await engine::Until([this] { return told; });
        co_await engine::NextFrame();
        open = true;
        std::printf("  frame %3lld: the door opened\n", static_cast<long long>(engine::Time::frameCount()));
    }

protected:
    void start() override { startRoutine(waitToOpen()); }
};

}  // namespace

int main() {
    using namespace engine;

    // Set up.
    Engine engine;
    engine.scenes().openEmpty("Sample");
    Plot& plot = GameObject::create("Plot").addComponent<Plot>();
    Cooldown& cooldown = GameObject::create("Potion").addComponent<Cooldown>();
    Door& door = GameObject::create("Door").addComponent<Door>();

    // The loop: pause the fight for a second, tell the door to open at 3 s.
    for (int frame = 1; frame <= 330; ++frame) {
        if (frame == 60) Time::setTimeScale(0);
        if (frame == 120) Time::setTimeScale(1);
        if (frame == 180) door.told = true;
        engine.frame();
        if (frame % 60 == 0)
            std::printf("frame %3lld  time %5.2f  real %5.2f  stage %d  potion %s  door %s  routines %zu\n",
                        static_cast<long long>(Time::frameCount()), Time::time(), Time::unscaledTime(), plot.stage,
                        cooldown.ready ? "ready" : "cooling", door.open ? "open" : "shut",
                        engine.routines().runningCount());
    }

    // Tear down.
    return plot.stage == 4 && cooldown.ready && door.open ? 0 : 1;
}
