/*
 * Shows, hides and places one panel, and keeps the shared dimming layer in step through ManagerUI.
 * Awake caches the rect and the authored scale, which the fitting, moving and sizing methods then
 * rely on. The silent variants switch only the panel itself; Show and Hide add the dimming layer.
 */
#include "game/ui/Panel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ManagerUI.h"

namespace game {

void Panel::TakeRect() {
    mRect = engine::Handle(engine::ui::rectOf(gameObject()));
    authoredScale_ = mRect->scale();
}

void Panel::FitToScreen() {
    engine::ui::RectTransform* r = mRect.get();
    const engine::ui::Canvas* canvas = r ? r->canvas() : nullptr;
    if (!canvas || canvas->isWorldSpace()) return;
    const engine::Vec2 room = canvas->size();
    const engine::Vec2 size = r->size();
    // Measured with the authored scale, not the current one, so fitting again on each showing does
    // not shrink the panel further.
    const engine::Vec2 own{size.x * authoredScale_.x, size.y * authoredScale_.y};
    // A panel of 1200 by 900 in a room of 1000 by 600 gives 0.83 for the width and 0.67 for the
    // height; the smaller is used for both, which keeps the proportions. A panel that fits stays
    // at 1 and gets its authored scale back.
    float fit = 1;
    if (own.x > room.x) fit = std::min(fit, room.x / own.x);
    if (own.y > room.y) fit = std::min(fit, room.y / own.y);
    r->setScale(authoredScale_ * fit);
}

void Panel::Awake() {
    TakeRect();
    HideSilent();
}

void Panel::ShowSilent() {
    gameObject().setActive(true);
    // A panel shown before it ever woke hides itself while waking: show it again.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    FitToScreen();
}

void Panel::HideSilent() { gameObject().setActive(false); }

void Panel::Show() {
    ShowSilent();
    ManagerUI::SetBlackScreen(true, mRect.get());
}

void Panel::Hide() {
    HideSilent();
    ManagerUI::SetBlackScreen(false, mRect.get());
}

void Panel::SetPosition(engine::Vec2 position) {
    if (auto* r = mRect.get()) r->anchoredPosition = position;
}

void Panel::SetSize(float width, float height) {
    if (auto* r = mRect.get()) r->setSize(width, height);
}

bool Panel::IsShown() const { return gameObject().activeSelf(); }

engine::ui::Button* Panel::Usable(engine::ui::Button* button) {
    return button && button->isActiveAndEnabled() && button->isInteractable() ? button : nullptr;
}

engine::ui::Button* Panel::CloseControl() {
    // A "Close" child whose button is not usable does not end the search; "ButtonClose" is still
    // tried.
    for (const char* name : {"Close", "ButtonClose"})
        if (engine::GameObject* close = gameObject().find(name))
            if (engine::ui::Button* button = Usable(close->getComponent<engine::ui::Button>())) return button;
    return nullptr;
}

}  // namespace game
