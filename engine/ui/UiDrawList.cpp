/*
 * Hands out draw commands from a vector that grows but is not shrunk: count_ marks the used part,
 * and a slot is reset before the caller fills it.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

namespace engine::ui {

UiRect UiRect::intersect(const UiRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that lie apart give size 0: x 0..10 against 20..30 yields 10 - 20, clamped to 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The reference holds only until a later call grows the vector.
UiDrawCommand& UiDrawList::next() {
    if (count_ == commands_.size()) commands_.emplace_back();
    return commands_[count_++];
}

UiQuad& UiDrawList::addQuad() {
    UiDrawCommand& c = next();
    c.kind = UiDrawKind::Quad;
    c.quad = UiQuad{};
    c.quad.projection = projection_;
    return c.quad;
}

UiTextRun& UiDrawList::addText() {
    UiDrawCommand& c = next();
    c.kind = UiDrawKind::Text;
    // Keep the string's buffer: only its contents are replaced.
    std::string keep = std::move(c.text.text);
    keep.clear();
    c.text = UiTextRun{};
    c.text.text = std::move(keep);
    c.text.projection = projection_;
    return c.text;
}

}  // namespace engine::ui
