// The rectangle of an interface element, laid out inside its parent's rectangle.
//
// Units are those of the reference canvas (1280x720 with its origin at the centre, y up).
// The anchors are fractions of the parent's rectangle (0,0 bottom-left .. 1,1 top-right);
// when both anchors are equal the element has the fixed size `sizeDelta`, otherwise
// `sizeDelta` is added to the span between the anchors. `anchoredPosition` moves the
// pivot (a fraction of the element's own rectangle) away from the anchors' reference
// point. The object's Transform local scale (x, y) scales the element and its children
// around the pivot. An object under a canvas without a RectTransform fills its parent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class Canvas;

// Where an element sits in canvas space: a point p of its own rectangle (in its local
// units, origin at the pivot) lies at origin + scale * p.
struct RectFrame {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 min;   // bottom-left corner of the local rectangle (-pivot * size)
    Vec2 size;  // local size before scaling
    // The rectangle in canvas units.
    UiRect canvasRect() const { return {origin.x + scale.x * min.x, origin.y + scale.y * min.y, size.x * scale.x, size.y * scale.y}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Properties: "anchorMin", "anchorMax", "pivot", "anchoredPosition" (or "position"),
    // "sizeDelta" (or "size"), and "anchor" as a shorthand: "center", "top", "bottom",
    // "left", "right", "top-left", "top-right", "bottom-left", "bottom-right" (both anchors
    // at that point, pivot there too) or "stretch" (anchors at the corners, no size
    // delta unless given), "stretch-top", "stretch-bottom", "stretch-left", "stretch-right".
    void load(const Json& props) override;

    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    // Fills the parent exactly.
    void stretchToParent();
    // Sets sizeDelta so that the element's own size becomes (width, height).
    void setSize(float width, float height);
    // Local scale in x and y (the Transform's scale).
    Vec2 scale() const;
    void setScale(Vec2 s);

    // Layout, computed from the canvas down through the parents (layout groups have
    // already written their children's positions when the interface was last laid out).
    RectFrame frame() const;
    Vec2 size() const { return frame().size; }
    UiRect canvasRect() const { return frame().canvasRect(); }
    // The rectangle in screen pixels (origin bottom-left) and its centre; on a world-space
    // canvas the box around its projected corners.
    UiRect screenRect() const;
    Vec2 screenCentre() const { return screenRect().centre(); }
    bool containsScreenPoint(Vec2 screen) const { return screenRect().contains(screen); }

    // Moves the element (its anchored position) so that its pivot lies at a point of the
    // canvas, in canvas units.
    void setCanvasPosition(Vec2 canvasPoint);
    // On a world-space canvas: puts the pivot where a world point falls on the canvas'
    // plane. False (nothing moved) on a screen-space canvas.
    bool setWorldPosition(Vec3 world);

    // The root canvas this element is drawn on, or null.
    Canvas* canvas() const;

    // The frame of `child`'s rectangle inside a parent frame (used by the layout pass).
    static RectFrame childFrame(const RectFrame& parent, const RectTransform* child, Vec2 childScale);
};

// The RectTransform of an object, added (centred, 100x100) when it has none.
RectTransform& rectOf(GameObject& object);

}  // namespace engine::ui
