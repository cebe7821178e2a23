/*
 * Works out where a card goes so that it opens towards the middle of the screen. GetScreenPart
 * names the pointer's quarter, SetPosition joins a corner of the card to a corner of the element
 * accordingly, and KeepInside then pushes the card back within its parent, so it belongs after the
 * placement.
 */
#include "game/village/goods/CardPlacement.h"

#include "engine/core/GameObject.h"

namespace game {

// On a 1280 by 720 screen the middle is (640, 360), so a pointer at (200, 600) is upper left and
// gives 1. A pointer exactly on a middle line gives 0, meaning no quarter.
int CardPlacement::GetScreenPart(engine::Vec2 pointer, int screenWidth, int screenHeight) {
    const float midX = static_cast<float>(screenWidth / 2), midY = static_cast<float>(screenHeight / 2);
    if (pointer.x == midX || pointer.y == midY) return 0;
    const bool left = pointer.x < midX;
    const bool upper = pointer.y > midY;  // screen y grows upwards
    if (upper) return left ? 1 : 2;
    return left ? 3 : 4;
}

void CardPlacement::SetPosition(engine::ui::RectTransform& card, engine::ui::RectTransform& element, int part,
                                engine::Vec2& anchor) {
    struct Corner {
        engine::Vec2 anchor, pivot;
    };
    static constexpr Corner corners[] = {
        {{1, 1}, {0, 1}},  // 1: right and down
        {{0, 1}, {1, 1}},  // 2: left and down
        {{1, 0}, {0, 0}},  // 3: right and up
        {{0, 0}, {1, 0}},  // 4: left and up
    };
    // Part 0 keeps the caller's anchor and the card's pivot from the last placement, which is why
    // the anchor is passed by reference.
    if (part >= 1 && part <= 4) {
        anchor = corners[part - 1].anchor;
        card.pivot = corners[part - 1].pivot;
    }
    const engine::ui::UiRect r = element.canvasRect();
    // For part 1 and an element at (100, 400) of size 80 by 80 this is its top right corner, (180,
    // 480); the card's top left corner goes there.
    const engine::Vec2 point{r.x + r.width * anchor.x, r.y + r.height * anchor.y};
    card.setScale({1, 1});
    card.setCanvasPosition(point);
}

void CardPlacement::KeepInside(engine::ui::RectTransform& card) {
    engine::GameObject* parent = card.gameObject().parent();
    if (!parent) return;
    const engine::ui::UiRect bounds = engine::ui::rectOf(*parent).canvasRect();
    const engine::ui::UiRect r = card.canvasRect();
    // The correction along one axis: a card from 1200 to 1400 within 0 to 1280 gives -120. The
    // size test comes first because an oversized card cannot satisfy both edges.
    auto shift = [](float low, float size, float boundLow, float boundSize) {
        if (size >= boundSize) return boundLow + boundSize - (low + size);  // too big: keep the top or right edge
        if (low < boundLow) return boundLow - low;
        if (low + size > boundLow + boundSize) return boundLow + boundSize - (low + size);
        return 0.0f;
    };
    const float dx = shift(r.x, r.width, bounds.x, bounds.width);
    const float dy = shift(r.y, r.height, bounds.y, bounds.height);
    if (dx == 0.0f && dy == 0.0f) return;
    // The position set is that of the pivot, so the pivot's offset within the card is added to its
    // low corner before the shift.
    card.setCanvasPosition({r.x + r.width * card.pivot.x + dx, r.y + r.height * card.pivot.y + dy});
}

}  // namespace game
