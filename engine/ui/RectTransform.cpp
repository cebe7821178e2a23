/*
 * Turns anchors, pivot, offset and size delta into frames in canvas space, and turns canvas points
 * back into offsets. Frame queries go through frameOf, which recurses up to the root canvas and
 * applies childFrame once per level on the way back. No frame is cached, so a changed field shows
 * in the next query, and deeper elements cost more. Rectangles on screen and positions in the
 * world are built on top of this with the canvas' own conversions.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// An unknown word returns false and leaves the rectangle untouched.
bool readAnchorWord(const std::string& w, RectTransform& r) {
    struct Point {
        const char* name;
        Vec2 at;
    };
    static constexpr Point kPoints[] = {
        {"center", {0.5f, 0.5f}},   {"top", {0.5f, 1}},       {"bottom", {0.5f, 0}},   {"left", {0, 0.5f}},
        {"right", {1, 0.5f}},       {"top-left", {0, 1}},     {"top-right", {1, 1}},   {"bottom-left", {0, 0}},
        {"bottom-right", {1, 0}},
    };
    for (const auto& p : kPoints)
        if (w == p.name) {
            // With both anchors on one point the span between them is zero, so sizeDelta is the
            // whole size. The pivot on the same point keeps the element inside: "top-right" at
            // offset 0 touches the parent's corner and extends left and down.
            r.anchorMin = r.anchorMax = r.pivot = p.at;
            return true;
        }
    struct Stretch {
        const char* name;
        Vec2 min, max, pivot;
    };
    static constexpr Stretch kStretches[] = {
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},      {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
        {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},  {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
        {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
    };
    for (const auto& s : kStretches)
        if (w == s.name) {
            // Only a stretched axis loses its size delta. "stretch-top" spans x from 0 to 1 but
            // has y at 1 for both anchors, so the width delta becomes 0 and the height is kept.
            r.anchorMin = s.min;
            r.anchorMax = s.max;
            r.pivot = s.pivot;
            // A stretched element fills the span unless a size delta is given.
            if (s.min.x != s.max.x) r.sizeDelta.x = 0;
            if (s.min.y != s.max.y) r.sizeDelta.y = 0;
            return true;
        }
    return false;
}

}  // namespace

void RectTransform::load(const Json& props) {
    // The shorthand must come first: it overwrites anchors, pivot and perhaps sizeDelta, and the
    // explicit properties read below can then override each of them.
    if (auto a = props.find("anchor"); a != props.end() && a->is_string()) readAnchorWord(a->get<std::string>(), *this);
    readField(props, "anchorMin", anchorMin);
    readField(props, "anchorMax", anchorMax);
    readField(props, "pivot", pivot);
    if (!readField(props, "anchoredPosition", anchoredPosition)) readField(props, "position", anchoredPosition);
    if (!readField(props, "sizeDelta", sizeDelta)) readField(props, "size", sizeDelta);
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::setSize(float width, float height) {
    // The frame's size is span plus sizeDelta, so subtracting leaves the span. With a span of 400
    // and a delta of -20 the frame is 380 wide; asking for 300 stores -100. The result holds for
    // the parent's present size only: a stretched element still follows later changes.
    const Vec2 parentSize = frame().size - sizeDelta;  // the anchors' span
    sizeDelta = {width - parentSize.x, height - parentSize.y};
}

Vec2 RectTransform::scale() const {
    const Vec3 s = transform().localScale();
    return {s.x, s.y};
}

void RectTransform::setScale(Vec2 s) {
    const Vec3 old = transform().localScale();
    transform().setLocalScale({s.x, s.y, old.z});
}

// One layout step, from a parent's frame to its child's. Only scale is passed down; the
// Transform's rotation and position play no part.
RectFrame RectTransform::childFrame(const RectFrame& parent, const RectTransform* child, Vec2 childScale) {
    RectFrame f;
    if (!child) {
        // A plain object fills its parent.
        f.origin = parent.origin + Vec2{parent.scale.x * (parent.min.x + parent.size.x * 0.5f),
                                        parent.scale.y * (parent.min.y + parent.size.y * 0.5f)};
        f.scale = {parent.scale.x * childScale.x, parent.scale.y * childScale.y};
        f.size = parent.size;
        f.min = parent.size * -0.5f;
        return f;
    }
    // Both anchors in the parent's local units, counted from the parent's pivot because min
    // already includes it. A centred parent 400 wide has min.x -200, so anchors 0 and 1 land at
    // -200 and 200.
    const Vec2 a0{parent.min.x + child->anchorMin.x * parent.size.x, parent.min.y + child->anchorMin.y * parent.size.y};
    const Vec2 a1{parent.min.x + child->anchorMax.x * parent.size.x, parent.min.y + child->anchorMax.y * parent.size.y};
    f.size = (a1 - a0) + child->sizeDelta;
    // The pivot sits at its own fraction of the anchor span, then moves by the offset. With span
    // -200 to 200, delta -20 and pivot 0.5, the element covers -190 to 190, a margin of 10 on each
    // side; with pivot 0 it covers -200 to 180, all the margin on the right.
    const Vec2 pivotLocal{a0.x + (a1.x - a0.x) * child->pivot.x + child->anchoredPosition.x,
                          a0.y + (a1.y - a0.y) * child->pivot.y + child->anchoredPosition.y};
    f.origin = parent.origin + Vec2{parent.scale.x * pivotLocal.x, parent.scale.y * pivotLocal.y};
    // Scale multiplies down the levels while size stays unscaled; canvasRect combines the two.
    f.scale = {parent.scale.x * childScale.x, parent.scale.y * childScale.y};
    f.min = {-child->pivot.x * f.size.x, -child->pivot.y * f.size.y};
    return f;
}

namespace {

Vec2 scaleOf(const GameObject& o) {
    const Vec3 s = o.transform().localScale();
    return {s.x, s.y};
}

RectFrame canvasFrame(const Canvas& c) {
    RectFrame f;
    f.size = c.size();
    f.min = f.size * -0.5f;
    return f;
}

// The frame of an object: its root canvas' frame, then each level down.
RectFrame frameOf(const GameObject& o) {
    // The recursion ends at a root canvas, whose own RectTransform and scale are ignored. A canvas
    // that is not root is laid out like any other child.
    if (const Canvas* c = o.getComponent<Canvas>(); c && c->isRoot()) return canvasFrame(*c);
    if (!o.parent()) {
        // Not under a canvas: laid out on a reference canvas fitted to the screen.
        RectFrame screen;
        screen.size = {1280, 720};
        screen.min = screen.size * -0.5f;
        return RectTransform::childFrame(screen, o.getComponent<RectTransform>(), scaleOf(o));
    }
    return RectTransform::childFrame(frameOf(*o.parent()), o.getComponent<RectTransform>(), scaleOf(o));
}

}  // namespace

RectFrame RectTransform::frame() const { return frameOf(gameObject()); }

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the top, so the outermost canvas wins over nested ones.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) found = c;
    return found;
}

UiRect RectTransform::screenRect() const {
    const UiRect r = canvasRect();
    const Canvas* c = canvas();
    // Without a canvas there is no conversion to pixels, and the rectangle stays in canvas units.
    if (!c) return r;
    if (c->isWorldSpace()) {
        // The box around the projected corners.
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        // All four corners are needed, as under projection any of them can be the outermost on a
        // side.
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}}) {
            const Vec2 p = c->canvasToScreen(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    const Vec2 p0 = c->canvasToScreen({r.x, r.y});
    const Vec2 p1 = c->canvasToScreen({r.xMax(), r.yMax()});
    return {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
}

void RectTransform::setCanvasPosition(Vec2 canvasPoint) {
    GameObject* parent = gameObject().parent();
    if (!parent) {
        anchoredPosition = canvasPoint;
        return;
    }
    // Undo what childFrame does with the anchored position.
    const RectFrame p = frameOf(*parent);
    const Vec2 a0{p.min.x + anchorMin.x * p.size.x, p.min.y + anchorMin.y * p.size.y};
    const Vec2 a1{p.min.x + anchorMax.x * p.size.x, p.min.y + anchorMax.y * p.size.y};
    const Vec2 reference{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
    // A scale close to zero is replaced by a tiny one to keep the division below from dividing by
    // zero.
    const float sx = std::abs(p.scale.x) > 1e-8f ? p.scale.x : 1e-8f;
    const float sy = std::abs(p.scale.y) > 1e-8f ? p.scale.y : 1e-8f;
    // With a parent at origin 100, scale 2 and a reference of 0, canvas point 300 gives an offset
    // of (300 - 100) / 2 = 100.
    anchoredPosition = {(canvasPoint.x - p.origin.x) / sx - reference.x, (canvasPoint.y - p.origin.y) / sy - reference.y};
}

bool RectTransform::setWorldPosition(Vec3 world) {
    const Canvas* c = canvas();
    if (!c || !c->isWorldSpace()) return false;
    setCanvasPosition(c->worldToCanvas(world));
    return true;
}

RectTransform& rectOf(GameObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

}  // namespace engine::ui
