/*
 * Scrolls a content element inside a viewport by dragging, by gliding on after release, or by
 * direct positioning. The two rectangles are compared in canvas units, and each correction is
 * converted to the units of the content's parent before it is added to the anchored position. A
 * drag sets dragging_, moves and clamps the content and builds up velocity_; once it ends,
 * lateUpdate spends that velocity and keeps the content in bounds.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ScrollRect::load(const Json& props) {
    readField(props, "horizontal", horizontal);
    readField(props, "vertical", vertical);
    readField(props, "inertia", inertia);
    readField(props, "decelerationRate", decelerationRate);
    readField(props, "content", contentPath_);
    readField(props, "viewport", viewportPath_);
}

RectTransform* ScrollRect::content() const {
    GameObject* o = gameObject().find(contentPath_);
    // The path is looked up on each call, and rectOf adds a RectTransform to the found object if
    // it has none.
    return o ? &rectOf(*o) : nullptr;
}

RectTransform* ScrollRect::viewport() const {
    GameObject* o = gameObject().find(viewportPath_);
    // Falls back to the scroll view's own object, so callers need no null check.
    return &rectOf(o ? *o : gameObject());
}

Vec2 ScrollRect::contentPosition() const {
    const RectTransform* c = content();
    return c ? c->anchoredPosition : Vec2{};
}

void ScrollRect::setContentPosition(Vec2 position) {
    if (RectTransform* c = content()) c->anchoredPosition = position;
    // Stops a glide that would carry the content away from the new position. Bounds are left to
    // the next lateUpdate.
    velocity_ = {};
}

Vec2 ScrollRect::toContentUnits(Vec2 canvasDelta) const {
    const RectTransform* c = content();
    if (!c || !c->gameObject().parent()) return canvasDelta;
    // The content moves in its parent's units.
    const RectFrame pf = rectOf(*c->gameObject().parent()).frame();
    // A scale near zero counts as 1. Otherwise a canvas move of 30 under a scale of 2 becomes 15
    // units.
    const float sx = std::abs(pf.scale.x) > 1e-6f ? pf.scale.x : 1.0f;
    const float sy = std::abs(pf.scale.y) > 1e-6f ? pf.scale.y : 1.0f;
    return {canvasDelta.x / sx, canvasDelta.y / sy};
}

// The move, in canvas units, that brings the content back in bounds. For a viewport from 0 to 100
// and content from 20 to 320 in y, the gap at the bottom gives -20.
Vec2 ScrollRect::outOfBounds() const {
    const RectTransform* c = content();
    if (!c) return {};
    const UiRect cr = c->canvasRect();
    const UiRect vr = viewport()->canvasRect();
    Vec2 fix;
    // Vertical lists start at the top, horizontal ones at the left: content smaller than
    // the viewport is kept at that start.
    if (cr.height <= vr.height) fix.y = vr.yMax() - cr.yMax();
    else if (cr.yMax() < vr.yMax()) fix.y = vr.yMax() - cr.yMax();
    else if (cr.y > vr.y) fix.y = vr.y - cr.y;
    if (cr.width <= vr.width) fix.x = vr.x - cr.x;
    else if (cr.x > vr.x) fix.x = vr.x - cr.x;
    else if (cr.xMax() < vr.xMax()) fix.x = vr.xMax() - cr.xMax();
    if (!horizontal) fix.x = 0;
    if (!vertical) fix.y = 0;
    return fix;
}

void ScrollRect::clampContent() {
    RectTransform* c = content();
    if (!c) return;
    const Vec2 fix = outOfBounds();
    if (fix.x == 0 && fix.y == 0) return;
    c->anchoredPosition += toContentUnits(fix);
    // Only the axis that hit its bound stops; the other keeps gliding.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content();
    if (!c) return {};
    const UiRect cr = c->canvasRect();
    const UiRect vr = viewport()->canvasRect();
    Vec2 n;
    // 0 means the left edges meet, 1 the right ones. A viewport from 0 to 100 over content 300
    // wide at x -50 gives 50 / 200 = 0.25. Content that fits stays at 0.
    if (cr.width > vr.width) n.x = clamp01((vr.x - cr.x) / (cr.width - vr.width));
    if (cr.height > vr.height) n.y = clamp01((vr.y - cr.y) / (cr.height - vr.height));
    return n;
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    RectTransform* c = content();
    if (!c) return;
    const UiRect cr = c->canvasRect();
    const UiRect vr = viewport()->canvasRect();
    Vec2 move;
    if (horizontal && cr.width > vr.width) move.x = (vr.x - clamp01(position.x) * (cr.width - vr.width)) - cr.x;
    if (vertical && cr.height > vr.height) move.y = (vr.y - clamp01(position.y) * (cr.height - vr.height)) - cr.y;
    c->anchoredPosition += toContentUnits(move);
    velocity_ = {};
}

void ScrollRect::onInitializeDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::onDrag(PointerEventData& e) {
    RectTransform* c = content();
    if (!c || !dragging_) return;
    const Canvas* canvas = c->canvas();
    // The pointer moves in screen pixels, so the delta is divided by the canvas scale before the
    // parent's scale is undone.
    const float s = canvas ? canvas->scaleFactor() : 1.0f;
    Vec2 move{horizontal ? e.delta.x / s : 0, vertical ? e.delta.y / s : 0};
    const Vec2 units = toContentUnits(move);
    c->anchoredPosition += units;
    clampContent();
    const float dt = Time::unscaledDeltaTime();
    // Averaging with the previous value evens out jerky frames: from rest, 10 units in 0.02 s give
    // 250 units per second.
    if (dt > 0) velocity_ = velocity_ * 0.5f + (units / dt) * 0.5f;
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::lateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        c->anchoredPosition += velocity_ * dt;
        // Raising the rate to dt makes the slowdown independent of frame rate: at a rate of 0.1, a
        // tenth of the speed is left after one second.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        // Exponential decay would only creep towards zero, so speeds below 1 are cut off.
        if (std::abs(velocity_.x) < 1) velocity_.x = 0;
        if (std::abs(velocity_.y) < 1) velocity_.y = 0;
    }
    if (!inertia) velocity_ = {};
    // Runs without a glide too, which catches content or a viewport that changed size.
    if (!dragging_) clampContent();
}

void ScrollRect::onDisable() {
    // The handler lookups skip disabled components, so a drag cut short here must not depend on
    // onEndDrag to clear the flag.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine::ui
