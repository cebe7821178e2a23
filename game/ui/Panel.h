// Base of every screen panel: a scene object directly under the interface root, hidden
// when it is created, shown and hidden by the seven operations below. Shown normally a
// panel gets the shared dimming layer right behind it; shown silently it does not. Shown
// either way on a screen too narrow or too low for it (a phone held upright), the panel
// shrinks until all of it fits.
//
// The creation hook (Awake) runs when the scene object is created, the before-first-frame
// hook (Start) before the panel's first frame (the first time it is shown).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Panel : public engine::Component {
public:
    // The panel's own rectangle, taken when the panel is created.
    engine::Handle<engine::ui::RectTransform> mRect;

    virtual void ShowSilent();
    virtual void HideSilent();
    virtual void Show();
    virtual void Hide();
    virtual void SetPosition(engine::Vec2 position);
    void SetSize(float width, float height);

    bool IsShown() const;
    // The control that closes the panel as the player would close it (the back key presses
    // it): by default the button of the child "Close" or "ButtonClose"; none when the panel
    // has none or it cannot be used now.
    virtual engine::ui::Button* CloseControl();
    // The control that answers the panel's "yes" or "OK" (Enter and Space press it): none by
    // default, or when it cannot be used now.
    virtual engine::ui::Button* ConfirmControl() { return nullptr; }
    engine::ui::RectTransform* Rect() const { return mRect.get(); }

protected:
    // Remembers the rectangle and hides the panel. Derived panels call it first.
    virtual void Awake();
    virtual void Start() {}

    // Takes the rectangle without hiding (the panels that stay as the scene shows them).
    void TakeRect();
    // `button` when it is shown and can be pressed, else none.
    static engine::ui::Button* Usable(engine::ui::Button* button);
    // Scales the panel down from its authored scale so that it fits the screen's canvas.
    void FitToScreen();

    void awake() final { Awake(); }
    void start() final { Start(); }

private:
    engine::Vec2 authoredScale_{1, 1};
};

}  // namespace game
