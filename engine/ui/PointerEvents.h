// Pointer events delivered to interface elements. A component that wants an event
// implements the matching handler; the event goes to the nearest object, starting at the
// topmost element under the pointer and walking up its parents, that has an enabled
// component with that handler.
//
//   press     onPointerDown on the element pressed; onPointerUp on the same element at release
//   click     onPointerClick when the release happens over the pressed element and no drag
//             to another element began in between
//   drag      onBeginDrag once the pointer has moved a few pixels while held, then onDrag
//             every frame it moves, and onEndDrag at release; onDrop on the element under
//             the pointer at the end of a drag
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Graphic;

// One element under a screen point.
struct UiRaycastHit {
    Handle<GameObject> object;
    Handle<Graphic> graphic;
};

struct PointerEventData {
    Vec2 position;       // screen pixels
    Vec2 delta;          // movement this frame
    Vec2 pressPosition;  // where the press began
    Handle<GameObject> pressed;   // the object that took the press
    Handle<GameObject> dragged;   // the object that takes the drag
    Handle<GameObject> hovered;   // the topmost element under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
    // Every element under the pointer, topmost first (valid during the event).
    const std::vector<UiRaycastHit>* hits = nullptr;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
// Told when a press lands on an element that could be dragged (a scroll view stops its
// glide here).
class InitializeDragHandler {
public:
    virtual ~InitializeDragHandler() = default;
    virtual void onInitializeDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& e) = 0;
    // False lets the drag go on to the elements above (a slider that is only a bar).
    virtual bool acceptsDrag() const { return true; }
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& e) = 0;
};
// Told when the element stops being the selected one.
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void onDeselect() = 0;
};

// The nearest object from `from` upwards with an enabled component implementing H, and that
// component; null when there is none.
template <class H>
H* findHandler(GameObject* from, GameObject** owner = nullptr) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component& c = o->componentAt(i);
            if (!c.isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(&c)) {
                if constexpr (std::is_same_v<H, DragHandler>)
                    if (!h->acceptsDrag()) continue;
                if (owner) *owner = o;
                return h;
            }
        }
    }
    return nullptr;
}

// Runs `call` on every enabled component of `object` implementing H.
template <class H, class F>
void sendTo(GameObject* object, F&& call) {
    if (!object) return;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component& c = object->componentAt(i);
        if (!c.isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(&c)) call(*h);
    }
}

}  // namespace engine::ui
