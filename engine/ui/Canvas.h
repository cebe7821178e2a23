// The root of an interface: a reference canvas of 1280x720 units with its origin at the
// centre, scaled uniformly to the screen so that the whole reference area stays visible
// (the canvas grows in the other direction on screens of another shape). Canvases with
// a higher sorting order are drawn on top and hit first. A canvas inside another canvas
// is only a grouping element of the outer one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;

    // Properties: "referenceResolution" [w, h], "sortingOrder".
    void load(const Json& props) override;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas' size in canvas units (at least the reference size in both directions).
    Vec2 size() const;
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    Vec2 screenToCanvas(Vec2 screenPoint) const;
    // True when no other canvas is above this one in the hierarchy.
    bool isRoot() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine::ui
