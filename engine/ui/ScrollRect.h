// A scroll view: dragging moves its content inside the viewport on the allowed axes,
// kept inside the viewport's edges, with a short glide after release. Disabling the
// component switches scrolling off (drags then go to the elements above it). The content
// position is the content's anchored position; position zero is the start of the list
// when the content is anchored at the viewport's top (the usual list set-up).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public InitializeDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;

    // Properties: "horizontal", "vertical", "inertia", "decelerationRate", "content"
    // (child path, default "Viewport/Content"), "viewport" (child path, default "Viewport";
    // the scroll view's own rectangle when missing).
    void load(const Json& props) override;

    RectTransform* content() const;
    RectTransform* viewport() const;
    Vec2 contentPosition() const;
    void setContentPosition(Vec2 position);
    // 0..1 on each axis: x 0 = left end, y 1 = top end (0 when the content fits).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // Pulls the content back inside the viewport.
    void clampContent();

    void onInitializeDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

protected:
    void lateUpdate() override;
    void onDisable() override;

private:
    // How far (canvas units) the content must move to be back inside: zero when inside.
    Vec2 outOfBounds() const;
    // Canvas units -> the content's anchored-position units.
    Vec2 toContentUnits(Vec2 canvasDelta) const;
    std::string contentPath_ = "Viewport/Content";
    std::string viewportPath_ = "Viewport";
    Vec2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine::ui
