// Automatic layout: layout groups place their active children in a column, a row or a
// grid inside their inner margins with spacing between; a content size fitter grows an
// element to what its children (or its text) need; a layout element gives a child its
// own preferred size or takes it out of the layout. Layout runs whenever the interface
// is laid out (before pointer events and before drawing).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Properties: "padding" [left, right, top, bottom] or {"left":..}, "spacing",
    // "childAlignment" (as Text's "alignment").
    void load(const Json& props) override;

    // Places the children inside a rectangle of `size` local units (done by the layout pass).
    virtual void arrange(Vec2 size) = 0;
    // The size the children need.
    virtual Vec2 preferredSize() = 0;
};

// A column (vertical) or a row (horizontal). With childControlWidth (column) or
// childControlHeight (row) the children are stretched across the group; with
// childForceExpand the leftover length is shared out between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpand = false;

    // Properties: those of LayoutGroup plus "childControlWidth", "childControlHeight",
    // "childForceExpand".
    void load(const Json& props) override;
    void arrange(Vec2 size) override;
    Vec2 preferredSize() override;
    bool vertical() const { return vertical_; }

private:
    bool vertical_;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of `cellSize` filled row by row from the top-left; `constraintCount` > 0 fixes the
// number of columns, otherwise as many fit as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing;
    int constraintCount = 0;

    // Properties: those of LayoutGroup plus "cellSize", "spacing" [x, y] or a number,
    // "columns".
    void load(const Json& props) override;
    void arrange(Vec2 size) override;
    Vec2 preferredSize() override;
    int columnsFor(float width) const;
};

class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    // Properties: "horizontal" / "vertical": "preferred" or "unconstrained".
    void load(const Json& props) override;
};

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: use the element's own size
    float preferredHeight = -1;
    void load(const Json& props) override;
};

// The size an element wants inside a layout: its layout element's values, else what its
// fitter computes (from its layout group or text), else its current size.
Vec2 preferredSizeOf(GameObject& object);
// The size a content size fitter on `object` wants, given its current size (the current
// size on the axes it does not fit, or when it has no fitter).
Vec2 fittedSize(GameObject& object, Vec2 current);
// Applies a content size fitter on `object` (if any) to its RectTransform.
void applyFitter(GameObject& object);

}  // namespace engine::ui
