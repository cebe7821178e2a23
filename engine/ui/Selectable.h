// Base of the controls a player can use (buttons, toggles, sliders). A control that is not
// `interactable` (or lies under a canvas group that is not) ignores the pointer and tints
// its target graphic with `disabledColor`; while pressed it uses `pressedColor`.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CachedRef.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Properties: "interactable", "normalColor", "pressedColor", "disabledColor",
    // "targetGraphic" (child path; default the graphic on the same object), "tint" (false:
    // no colour change).
    void load(const Json& props) override;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Interactable here and in every canvas group above.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }

    // The graphic that is tinted (null when none).
    Graphic* targetGraphic() const;

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

    // The tint the target graphic gets now (times its own colour).
    Color currentTint() const;

protected:
    void awake() override;

    bool interactable_ = true;
    bool pressed_ = false;
    bool tint_ = true;
    std::string targetPath_;
    mutable CachedRef<Graphic> target_;
};

}  // namespace engine::ui
