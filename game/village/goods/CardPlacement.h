// Where a floating card opens next to the element that was touched: towards the screen's
// centre, chosen by the quarter of the screen the pointer is in.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct CardPlacement {
    // 1 = left and upper half, 2 = right and upper, 3 = left and lower, 4 = right and lower,
    // 0 when the pointer lies exactly on a middle line (integer halves of the screen).
    static int GetScreenPart(engine::Vec2 pointer, int screenWidth, int screenHeight);
    // Puts `card` (a direct child of the interface root) beside `element`: the anchor point on
    // the element (`anchor`, kept by the card) and the card's pivot follow the screen part;
    // on a middle line (0) the last ones are kept.
    static void SetPosition(engine::ui::RectTransform& card, engine::ui::RectTransform& element, int part,
                            engine::Vec2& anchor);
    // Moves `card` back inside its parent's rectangle (the interface root) where it sticks out,
    // so that a card opened beside an element at the screen's edge keeps its buttons on screen.
    static void KeepInside(engine::ui::RectTransform& card);
};

}  // namespace game
