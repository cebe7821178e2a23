/*
 * Shows the icon handed to SetDragItem at the pointer, through the one panel that registered
 * itself in Awake. The position is set only during that call, so the icon follows the pointer only
 * if it is called again as the pointer moves.
 */
#include "game/village/goods/PanelDrag.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Screen.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelDrag::Awake() {
    Panel::Awake();
    sShown = engine::Handle(this);
    mIcon = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Icon"));
}

void PanelDrag::SetDragItem(std::shared_ptr<engine::ui::Sprite> icon) {
    PanelDrag* panel = sShown.get();
    if (!icon) {
        // The flag changes even when no panel exists, so it tells whether a drag is running, not
        // whether an icon is visible.
        itemIsDrag = false;
        if (panel) panel->HideSilent();
        return;
    }
    itemIsDrag = true;
    if (!panel) return;
    panel->gameObject().setAsLastSibling();
    panel->ShowSilent();
    engine::ui::Image* image = panel->mIcon.get();
    if (!image) return;
    image->setSprite(std::move(icon));
    image->setNativeSize();
    // The pointer as a fraction of the screen, times the canvas' size, from its lower left.
    const engine::Vec2 pointer = GameInput::InputPosition();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Vec2 canvas{1280, 720};
    if (engine::ui::Canvas* c = ManagerUI::Canvas.get()) canvas = engine::ui::rectOf(c->gameObject()).size();
    auto& rect = image->rect();
    // Anchoring to the lower left corner makes the position count from there: pointer (960, 540)
    // on a 1920x1080 screen with a 1280x720 canvas gives (640, 360).
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {w > 0 ? pointer.x / w * canvas.x : 0, h > 0 ? pointer.y / h * canvas.y : 0};
}

}  // namespace game
