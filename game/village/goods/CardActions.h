// What the goods card and the recipe card do alike: open beside the touched element, ask the
// player before buying, and complete a purchase of one.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemData.h"
#include "game/ui/Panel.h"

namespace game::CardActions {

// Places `card` beside `element`, on the side the pointer's quarter of the screen asks for
// (`anchor` is kept by the card), and returns the panel the element belongs to.
Panel* OpenBeside(engine::ui::RectTransform* card, engine::ui::RectTransform& element, engine::Vec2& anchor);
// Asks "buy `what`?" over the panel `from` (may be null); `yes` runs when the player agrees.
void AskToBuy(const std::string& what, Panel* from, std::function<void()> yes);
// Buys one of `record` (none when null) and closes the question.
void BuyOneAndCloseQuestion(const ItemData* record);

}  // namespace game::CardActions
