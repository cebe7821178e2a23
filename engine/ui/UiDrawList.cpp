/*
 * Hands out draw commands from a vector that is kept between frames, and feeds them to a
 * fingerprint. clear only resets the count, so next may return an old command with its old
 * contents, and addQuad and addText reset the part they hand out before stamping it with the
 * current projection. A returned reference holds only until the next add, which may grow the
 * vector.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

namespace engine::ui {

UiRect UiRect::intersect(const UiRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that do not meet give size zero instead of a negative one: 0..10 and 20..30 give
    // x0 = 20, x1 = 10 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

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

namespace {

void addRect(Fingerprint& f, const UiRect& r) {
    f.add(Vec4{r.x, r.y, r.width, r.height});
}

void addPlace(Fingerprint& f, bool clipped, const UiRect& clip, const UiProjection& projection) {
    f.add(clipped);
    // An unused clip or projection rectangle may hold leftover values, so it is added only when it
    // has an effect; otherwise lists that draw the same could differ.
    if (clipped) addRect(f, clip);
    f.add(projection.active);
    if (!projection.active) return;
    addRect(f, projection.from);
    for (const Vec2& corner : projection.to) f.add(corner);
}

}  // namespace

void UiDrawList::addTo(Fingerprint& f) const {
    f.add(count_);
    for (const UiDrawCommand& c : commands()) {
        f.add(c.kind);
        if (c.kind == UiDrawKind::Quad) {
            const UiQuad& q = c.quad;
            addRect(f, q.rect);
            f.add(q.sprite);
            f.add(q.color);
            f.add(q.greyscale);
            f.add(q.type);
            f.add(q.border);
            f.add(q.borderScale);
            f.add(q.fillMethod);
            f.add(q.fillAmount);
            f.add(q.fillOrigin);
            f.add(q.fillClockwise);
            addPlace(f, q.clipped, q.clip, q.projection);
        } else {
            const UiTextRun& t = c.text;
            f.add(std::string_view(t.text));
            f.add(t.fontSize);
            f.add(t.color);
            f.add(t.style);
            f.add(t.align);
            addRect(f, t.rect);
            f.add(t.wrapWidth);
            addPlace(f, t.clipped, t.clip, t.projection);
        }
    }
}

}  // namespace engine::ui
