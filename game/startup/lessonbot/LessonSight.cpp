/*
 * Turns the current screen into a Sight and tells what a tap at a point would reach. Look lays the
 * interface out, then reads the flat arrow, the 3D arrow projected by the main camera, and the
 * window with its text and OK. For OK it goes through UsableControl, which asks Under what lies at
 * the control's centre, so being usable and being uncovered are judged together. Nothing is kept
 * between calls: objects are found again by scene path each time.
 */
#include "game/startup/lessonbot/LessonSight.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/scene/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace game::lessonbot {
namespace {

constexpr const char* kArrow = "CanvasInterface/PanelTutorial/Arrow";
constexpr const char* kTip = "CanvasInterface/PanelTutorial/Arrow/Tip";
constexpr const char* kWorldArrow = "Tutorial/ArrowWorld";
constexpr const char* kWindow = "CanvasInterface/PanelTutorial/Window";
constexpr const char* kInfo = "CanvasInterface/PanelTutorial/Window/Info";
constexpr const char* kOk = "CanvasInterface/PanelTutorial/Window/Ok";

engine::GameObject* Find(const char* path) { return engine::script::findPath(path).object; }

bool ShownObject(const engine::GameObject* o) { return o && engine::script::isShown(*o); }

// The button or toggle an element belongs to: itself or the nearest one above it.
const engine::ui::Selectable* ControlOf(const engine::GameObject* o) {
    // A disabled Selectable is passed over and the climb goes on to its parents, while an enabled
    // one that is not interactable still counts as the control.
    for (; o; o = o->parent())
        if (const auto* control = o->getComponent<engine::ui::Selectable>(); control && control->enabled()) return control;
    return nullptr;
}

}  // namespace

bool Shown(const char* path) { return ShownObject(Find(path)); }

bool ArrowTip(engine::Vec2& tip) {
    engine::GameObject* arrow = Find(kArrow);
    engine::GameObject* point = Find(kTip);
    if (!ShownObject(arrow) || !point) return false;
    auto* rect = point->getComponent<engine::ui::RectTransform>();
    if (!rect) return false;
    tip = rect->screenCentre();
    return true;
}

// Under names the control that owns the topmost hit, not the hit itself, so a label drawn on a
// button still gives the button's path and passes. `centre` is written before that test: a covered
// control returns false with `centre` filled in, so callers must go by the result.
bool UsableControl(const char* path, engine::Vec2& centre) {
    engine::GameObject* o = Find(path);
    if (!ShownObject(o)) return false;
    const auto* control = o->getComponent<engine::ui::Selectable>();
    const auto* rect = o->getComponent<engine::ui::RectTransform>();
    if (!control || !rect || !control->isInteractable()) return false;
    centre = rect->screenCentre();
    // Nothing lies over it (a fade, another panel).
    return Under(centre).what == o->path();
}

Sight Look() {
    Sight s;
    s.scene = engine::Engine::get().scenes().active().name();
    // Has to come before the positions below are read, so that they come from an up-to-date
    // layout.
    engine::ui::UiSystem::get().layout();
    s.arrow = ArrowTip(s.tip);
    if (engine::GameObject* world = Find(kWorldArrow); ShownObject(world)) {
        s.worldPosition = world->transform().position();
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vec3 at = camera->worldToScreenPoint(s.worldPosition);
            // `worldPoint` is filled in even for a point behind the camera, so it means something
            // only when this is true.
            s.worldArrow = at.z > 0;  // in front of the camera
            s.worldPoint = {at.x, at.y};
        }
    }
    s.window = Shown(kWindow);
    if (s.window)
        if (engine::GameObject* info = Find(kInfo))
            if (const auto* text = info->getComponent<engine::ui::Text>()) s.text = text->text();
    s.okUsable = s.window && UsableControl(kOk, s.ok);
    return s;
}

Target Under(engine::Vec2 screen) {
    Target t;
    t.what = "the world";
    t.usable = true;  // a tap there goes to the world behind the interface
    engine::ui::UiSystem& ui = engine::ui::UiSystem::get();
    const auto& hits = ui.raycast(screen);
    if (hits.empty()) return t;
    // If the hit's object is gone, the answer stays the world, as with no hit at all.
    engine::GameObject* top = hits.front().object.get();
    if (!top) return t;
    t.overInterface = true;
    const engine::ui::Selectable* control = ControlOf(top);
    t.what = (control ? &control->gameObject() : top)->path();
    if (control) {
        t.control = true;
        t.usable = control->isInteractable();
    } else {
        // An element that is not a control answers a tap only when something there listens to
        // the pointer (a goods slot, a marker); a dimming layer or a blocker takes it and does
        // nothing.
        t.usable = engine::ui::findHandler<engine::ui::PointerClickHandler>(top) ||
                   engine::ui::findHandler<engine::ui::PointerDownHandler>(top) ||
                   engine::ui::findHandler<engine::ui::BeginDragHandler>(top) ||
                   engine::ui::findHandler<engine::ui::DropHandler>(top);
    }
    return t;
}

}  // namespace game::lessonbot
