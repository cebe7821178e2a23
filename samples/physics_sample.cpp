// Physics sample: a camera tilted over a small yard with an anvil (box), a cauldron
// (capsule) and a barrel (sphere); rays from screen points find the nearest collider, and a
// scripted finger taps the anvil, then the cauldron once its collider is switched off.
// Set up, a loop of frames that prints what was hit and tapped, tear down.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/interaction/PointerTaps.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"

namespace {

using namespace engine;

// Counts taps on its object's collider, as the stations do.
class Station : public Component, public PointerTapReceiver {
public:
    int taps = 0;
    void onPointerTap() override {
        ++taps;
        std::printf("  tapped %s\n", gameObject().name().c_str());
    }
};

Vec2 onScreen(const Camera& cam, Vec3 world) {
    const Vec3 s = cam.worldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace

int main() {
    registerEngineComponents();
    Engine engine;
    engine.scenes().openEmpty("Sample");

    GameObject& camObject = GameObject::create("Main Camera");
    camObject.transform().setPosition({0, 10, -10});
    camObject.transform().setEulerAngles({45, 0, 0});
    Camera& cam = camObject.addComponent<Camera>();

    GameObject& anvil = GameObject::create("Anvil");
    anvil.transform().setPosition({-2, 0.5f, 0});
    anvil.addComponent<BoxCollider>().size = {1.2f, 1, 0.6f};
    Station& anvilStation = anvil.addComponent<Station>();

    GameObject& cauldron = GameObject::create("Cauldron");
    cauldron.transform().setPosition({2, 0.6f, 0});
    cauldron.transform().setLocalScale({1.5f, 1.5f, 1.5f});
    auto& cauldronCollider = cauldron.addComponent<CapsuleCollider>();
    cauldronCollider.radius = 0.4f;
    cauldronCollider.height = 0.8f;
    Station& cauldronStation = cauldron.addComponent<Station>();

    GameObject& barrel = GameObject::create("Barrel");
    barrel.transform().setPosition({0, 0.4f, 3});
    barrel.addComponent<SphereCollider>().radius = 0.4f;

    ScriptedInput finger;
    const Vec3 probes[] = {{-2, 0.5f, 0}, {2, 0.6f, 0}, {0, 0.4f, 3}, {5, 0, 5}};
    for (int frame = 1; frame <= 8; ++frame) {
        if (frame <= 4) {
            const Vec3 p = probes[frame - 1];
            auto hit = Physics::raycastFromScreen(onScreen(cam, p));
            std::printf("frame %d: ray at (%.1f, %.1f, %.1f) hits %s", frame, p.x, p.y, p.z,
                        hit ? hit->gameObject()->name().c_str() : "nothing");
            if (hit) std::printf(" at distance %.2f", hit->distance);
            std::printf("\n");
            engine.frame();
        } else if (frame == 5) {
            finger.tap(onScreen(cam, {-2, 0.5f, 0}));
        } else if (frame == 6) {
            finger.tap(onScreen(cam, {2, 0.6f, 0}));
        } else if (frame == 7) {
            cauldronCollider.setEnabled(false);  // the lesson switches the cauldron off
            finger.tap(onScreen(cam, {2, 0.6f, 0}));
        } else {
            engine.frame();
        }
    }
    std::printf("anvil taps %d, cauldron taps %d\n", anvilStation.taps, cauldronStation.taps);
    return anvilStation.taps == 1 && cauldronStation.taps == 1 ? 0 : 1;
}
