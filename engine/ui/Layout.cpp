/*
 * Measures elements and places the children of layout groups. Sizes come from preferredSizeOf,
 * which starts from the current frame, lets a fitter replace it and lets a LayoutElement override
 * the result. A linear group's preferredSize calls it for each child in the layout, so measuring
 * runs down through nested fitted groups. The arrange methods then write the children's
 * rectangles, while applyFitter resizes an element itself. Measuring and placing must skip the
 * same children, which is why both go through inLayout.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Only the child's own active flag counts, not its parents'. A disabled LayoutElement cannot take
// its object out of the layout.
bool inLayout(const GameObject& child) {
    if (!child.activeSelf()) return false;
    const LayoutElement* e = child.getComponent<LayoutElement>();
    return !(e && e->enabled() && e->ignoreLayout);
}

// Both helpers rely on anchors being numbered row by row in threes: value 5 is column 2, row 1.
int column(TextAnchor a) { return static_cast<int>(a) % 3; }
int row(TextAnchor a) { return static_cast<int>(a) / 3; }

// Places a child by its top-left corner (x right, y down from the parent's top-left).
void place(GameObject& child, float x, float y, Vec2 size) {
    RectTransform& r = rectOf(child);
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself.
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    // The pivot is what gets positioned, and y is negated because anchored positions grow upwards.
    // A 100x40 child at x 10, y 20 with a centred pivot gets (60, -40).
    r.anchoredPosition = {x + r.pivot.x * size.x, -(y + (1 - r.pivot.y) * size.y)};
}

// Slots 0, 1 and 2 mean start, middle and end: 30 free units give 0, 15 and 30. When the content
// does not fit it is pinned to the start, so it overflows at the far end only.
float alignOffset(int slot, float free) {
    if (free <= 0) return 0;
    return slot == 0 ? 0 : slot == 1 ? free * 0.5f : free;
}

}  // namespace

void LayoutGroup::load(const Json& props) {
    // Padding may be four numbers in the order of its fields, an object naming the sides, or one
    // number for all sides; other shapes leave it unchanged.
    if (auto p = props.find("padding"); p != props.end()) {
        if (p->is_array() && p->size() == 4) {
            padding = {(*p)[0].get<float>(), (*p)[1].get<float>(), (*p)[2].get<float>(), (*p)[3].get<float>()};
        } else if (p->is_object()) {
            readField(*p, "left", padding.left);
            readField(*p, "right", padding.right);
            readField(*p, "top", padding.top);
            readField(*p, "bottom", padding.bottom);
        } else if (p->is_number()) {
            const float v = p->get<float>();
            padding = {v, v, v, v};
        }
    }
    if (auto s = props.find("spacing"); s != props.end() && s->is_number()) spacing = s->get<float>();
    readTextAnchor(props, "childAlignment", childAlignment);
}

void LinearLayoutGroup::load(const Json& props) {
    LayoutGroup::load(props);
    readField(props, "childControlWidth", childControlWidth);
    readField(props, "childControlHeight", childControlHeight);
    readField(props, "childForceExpand", childForceExpand);
}

// Works in two passes, since the total length must be known before the first child can be placed.
// The size passed in includes the padding.
void LinearLayoutGroup::arrange(Vec2 size) {
    GameObject& self = gameObject();
    const float innerW = size.x - padding.left - padding.right;
    const float innerH = size.y - padding.top - padding.bottom;
    const float inner = vertical_ ? innerH : innerW;
    const float across = vertical_ ? innerW : innerH;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;

    int count = 0;
    float total = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = *self.child(i);
        if (!inLayout(c)) continue;
        const Vec2 p = preferredSizeOf(c);
        total += vertical_ ? p.y : p.x;
        ++count;
    }
    if (count == 0) return;
    total += spacing * static_cast<float>(count - 1);
    // Spare length is shared equally, and only if the group controls that direction; children are
    // never shrunk along it. With 300 available and children of 100 and 80 spaced by 20, the total
    // is 200, so each grows by 50.
    const float extra = (childForceExpand && controlAlong && inner > total) ? (inner - total) / static_cast<float>(count) : 0;
    // The children now fill the whole length, so the alignment offset below becomes zero.
    if (extra > 0) total = inner;
    float along = (vertical_ ? padding.top : padding.left) +
                  alignOffset(vertical_ ? row(childAlignment) : column(childAlignment), inner - total);
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = *self.child(i);
        if (!inLayout(c)) continue;
        Vec2 s = preferredSizeOf(c);
        // These are references into s, so the changes below reach the size handed to place.
        float& sAcross = vertical_ ? s.x : s.y;
        float& sAlong = vertical_ ? s.y : s.x;
        // A controlled child takes the full cross size, even when that is smaller than its
        // preferred one.
        if (controlAcross) sAcross = across;
        sAlong += extra;
        // Must follow the line above: a controlled child has no free space left and so gets no
        // offset.
        const float off = alignOffset(vertical_ ? column(childAlignment) : row(childAlignment), across - sAcross);
        if (vertical_) place(c, padding.left + off, along, s);
        else place(c, along, padding.top + off, s);
        along += sAlong + spacing;
    }
}

// Lengths add up along the direction and the largest counts across it. Vertical children of 100x30
// and 80x50 with spacing 10 and no padding give 100x90. An empty group still takes its padding.
Vec2 LinearLayoutGroup::preferredSize() {
    GameObject& self = gameObject();
    float along = 0, across = 0;
    int count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = *self.child(i);
        if (!inLayout(c)) continue;
        const Vec2 p = preferredSizeOf(c);
        along += vertical_ ? p.y : p.x;
        across = std::max(across, vertical_ ? p.x : p.y);
        ++count;
    }
    if (count > 1) along += spacing * static_cast<float>(count - 1);
    if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void GridLayoutGroup::load(const Json& props) {
    LayoutGroup::load(props);
    readField(props, "cellSize", cellSize);
    // One number sets both gaps. Cells are spaced by cellSpacing, not by the base class's single
    // spacing.
    if (auto s = props.find("spacing"); s != props.end()) {
        if (s->is_number()) cellSpacing = {s->get<float>(), s->get<float>()};
        else readVec2(*s, cellSpacing);
    }
    readField(props, "columns", constraintCount);
}

int GridLayoutGroup::columnsFor(float width) const {
    if (constraintCount > 0) return constraintCount;
    const float inner = width - padding.left - padding.right;
    // n cells need only n - 1 gaps, so one gap is added before dividing: width 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const int n = static_cast<int>(std::floor((inner + cellSpacing.x) / std::max(1e-3f, cellSize.x + cellSpacing.x)));
    // Even a grid narrower than one cell keeps a column, so the row counts never divide by zero.
    return std::max(1, n);
}

void GridLayoutGroup::arrange(Vec2 size) {
    GameObject& self = gameObject();
    int count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) count += inLayout(*self.child(i));
    if (count == 0) return;
    // Capping at the child count makes the alignment use the columns really filled.
    const int cols = std::min(columnsFor(size.x), count);
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + cols - 1) / cols;
    const float usedW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * cellSpacing.x;
    const float usedH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y;
    // The block of cells is aligned as a whole, so a partly filled last row starts at the block's
    // left edge.
    const float x0 = padding.left + alignOffset(column(childAlignment), size.x - padding.left - padding.right - usedW);
    const float y0 = padding.top + alignOffset(row(childAlignment), size.y - padding.top - padding.bottom - usedH);
    int k = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) {
        GameObject& c = *self.child(i);
        if (!inLayout(c)) continue;
        // Cells fill row by row: with 3 columns, k = 4 lands in column 1, row 1. As k counts only
        // children in the layout, skipped ones leave no hole.
        const int col = k % cols, r = k / cols;
        place(c, x0 + static_cast<float>(col) * (cellSize.x + cellSpacing.x), y0 + static_cast<float>(r) * (cellSize.y + cellSpacing.y),
              cellSize);
        ++k;
    }
}

Vec2 GridLayoutGroup::preferredSize() {
    GameObject& self = gameObject();
    int count = 0;
    for (std::size_t i = 0; i < self.childCount(); ++i) count += inLayout(*self.child(i));
    const RectTransform* r = self.getComponent<RectTransform>();
    // Without a fixed column count, the columns follow from the element's current width, so the
    // preferred height depends on that width too.
    const float width = r ? r->frame().size.x : 0;
    const int cols = constraintCount > 0 ? constraintCount : columnsFor(width);
    // An empty grid still asks for the width of one cell, but its height is just the padding.
    const int shownCols = std::max(1, std::min(cols, std::max(count, 1)));
    const int rows = count == 0 ? 0 : (count + cols - 1) / cols;
    Vec2 s;
    s.x = padding.left + padding.right + static_cast<float>(shownCols) * cellSize.x + static_cast<float>(shownCols - 1) * cellSpacing.x;
    s.y = padding.top + padding.bottom + (rows == 0 ? 0 : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y);
    return s;
}

void ContentSizeFitter::load(const Json& props) {
    auto fit = [&](const char* name, bool& out) {
        // Any string except "unconstrained" turns fitting on; a missing or non-string value
        // changes nothing.
        if (auto it = props.find(name); it != props.end() && it->is_string()) out = it->get<std::string>() != "unconstrained";
    };
    fit("horizontal", fitWidth);
    fit("vertical", fitHeight);
}

void LayoutElement::load(const Json& props) {
    readField(props, "ignoreLayout", ignoreLayout);
    readField(props, "preferredWidth", preferredWidth);
    readField(props, "preferredHeight", preferredHeight);
}

Vec2 fittedSize(GameObject& object, Vec2 current) {
    Vec2 s = current;
    const ContentSizeFitter* f = object.getComponent<ContentSizeFitter>();
    if (!f || !f->enabled() || (!f->fitWidth && !f->fitHeight)) return s;
    // An enabled group takes precedence over a text on the same object; with neither, the size
    // passes through unchanged.
    if (LayoutGroup* g = object.getComponent<LayoutGroup>(); g && g->enabled()) {
        const Vec2 p = g->preferredSize();
        if (f->fitWidth) s.x = p.x;
        if (f->fitHeight) s.y = p.y;
    } else if (Text* t = object.getComponent<Text>()) {
        if (f->fitWidth) s.x = t->preferredWidth();
        // Must come after the width is set, because the text's height is measured for that width.
        if (f->fitHeight) s.y = t->preferredHeight(s.x);
    }
    return s;
}

Vec2 preferredSizeOf(GameObject& object) {
    const RectTransform* r = object.getComponent<RectTransform>();
    Vec2 s = r ? r->frame().size : Vec2{};
    s = fittedSize(object, s);
    // Applied last, so it wins over the fitter. Negative values mean no override, while zero is a
    // real size.
    if (const LayoutElement* e = object.getComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}

void applyFitter(GameObject& object) {
    const ContentSizeFitter* f = object.getComponent<ContentSizeFitter>();
    if (!f || !f->enabled()) return;
    RectTransform& r = rectOf(object);
    const Vec2 current = r.frame().size;
    const Vec2 want = fittedSize(object, current);
    // The difference is added because sizeDelta equals the size only when the anchors coincide. A
    // frame of 200 that wants 260 turns a sizeDelta of -40 into 20.
    r.sizeDelta += want - current;
}

}  // namespace engine::ui
