/*
 * Turns pointer presses and releases into calls on the receivers of the collider under the
 * pointer. The input hook passes a press to pointerDown, which casts a ray and remembers the
 * collider it hit; pointerUp casts again and compares the two. Both reach the components through
 * notify. The remembered collider is the state they share, so one press is tracked at a time.
 */
#include "engine/interaction/PointerTaps.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
// A handle, so a collider destroyed during the press reads back as null and the release reports
// nothing.
Handle<Collider> gPressed;

// Marks an engine whose input phase already reports taps.
struct TapHook {
    int id = 0;
};
}  // namespace

void PointerTaps::installInputHook() {
    if (!Engine::exists()) return;
    Engine& e = Engine::get();
    // The mark is kept by the engine itself, so a new engine gets its own hook.
    if (e.service<TapHook>()) return;
    ui::UiSystem::get();  // input and interface first: their hooks run before ours
    auto& mark = e.setService(std::make_unique<TapHook>());
    mark.id = e.addHook(FramePhase::Input, [] {
        const PointerState& p = InputSystem::get().pointer();
        if (!p.down && !p.up) return;
        const bool overUI = ui::UiSystem::get().isPointerOverUI();
        // The press goes first, so that a press and release within one frame still make a tap.
        if (p.down) pointerDown(p.position, overUI);
        if (p.up) pointerUp(p.position, overUI);
    });
}

Collider* PointerTaps::pressed() { return gPressed.get(); }

void PointerTaps::reset() { gPressed.reset(); }

void PointerTaps::notify(GameObject& object, Event event) {
    // Receivers may deactivate or destroy things; take handles first.
    std::vector<Handle<Component>> receivers;
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.componentAt(i);
        if (dynamic_cast<PointerTapReceiver*>(&c)) receivers.emplace_back(&c);
    }
    for (auto& h : receivers) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* r = dynamic_cast<PointerTapReceiver*>(c);
        if (event == Event::Down) r->onPointerDown();
        else if (event == Event::Up) r->onPointerUp();
        else r->onPointerTap();
    }
}

void PointerTaps::pointerDown(Vec2 screenPoint, bool overUI) {
    gPressed.reset();
    if (overUI) return;
    auto hit = Physics::raycastFromScreen(screenPoint);
    if (!hit) return;
    gPressed = hit->collider;
    if (GameObject* o = hit->gameObject()) notify(*o, Event::Down);
}

void PointerTaps::pointerUp(Vec2 screenPoint, bool overUI) {
    Collider* pressedCollider = gPressed.get();
    gPressed.reset();
    if (!pressedCollider) return;
    Handle<GameObject> object(&pressedCollider->gameObject());
    // onPointerUp may destroy the object or its collider, so both are checked again before the
    // tap.
    Handle<Collider> pressedHandle(pressedCollider);
    notify(*object, Event::Up);
    if (overUI || !object || !pressedHandle) return;
    auto hit = Physics::raycastFromScreen(screenPoint);
    if (hit && hit->collider == pressedHandle) notify(*object, Event::Tap);
}

}  // namespace engine
