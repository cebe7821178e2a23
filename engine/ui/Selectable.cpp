/*
 * Tracks a pressed flag from pointer events and works out the target graphic's tint from it.
 * Nothing is pushed to the graphic: currentTint() checks the flags and the canvas groups above at
 * each call. The graphic is looked up by path when first needed and then cached; load() empties
 * that cache because the path may have changed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Selectable::load(const Json& props) {
    readField(props, "interactable", interactable_);
    readField(props, "normalColor", normalColor);
    readField(props, "pressedColor", pressedColor);
    readField(props, "disabledColor", disabledColor);
    readField(props, "targetGraphic", targetPath_);
    readField(props, "tint", tint_);
    target_.reset();
}

void Selectable::awake() { rectOf(gameObject()); }

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    // Drops a press in progress, so a control enabled again later does not come back in its
    // pressed colour.
    if (!value) pressed_ = false;
}

bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    // Starts at the control's own object, so a group there counts too; a disabled group blocks
    // nothing.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (const CanvasGroup* g = o->getComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    GameObject* o = targetPath_.empty() ? &gameObject() : gameObject().find(targetPath_);
    Graphic* g = o ? o->getComponent<Graphic>() : nullptr;
    target_.set(g);
    return g;
}

Color Selectable::currentTint() const {
    if (!tint_) return Color::white();
    if (!isInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    UiSystem::get().setSelected(&gameObject());
}

void Selectable::onPointerUp(PointerEventData&) { pressed_ = false; }

}  // namespace engine::ui
