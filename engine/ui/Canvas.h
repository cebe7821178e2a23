// The root of an interface. A canvas is drawn in one of two ways:
//
// - Screen space (the default): a reference canvas of 1280x720 units with its origin at
//   the centre, scaled uniformly to the screen so that the whole reference area stays
//   visible (the canvas grows in the other direction on screens of another shape), times the
//   player's interface scale. On a screen taller than wide the reference stands up
//   (720x1280), as phone layouts do, so the interface keeps a size a finger can use.
// - World space: the canvas is a flat rectangle of `referenceResolution` canvas units in
//   the 3-D scene, centred on its object, lying in the object's local x-y plane (x right,
//   y up) and placed by the object's world position, rotation and scale; one canvas unit
//   is `unitsPerPixel` local units of the object. It is seen through the main camera:
//   drawn (projected) behind every screen-space canvas, farther canvases first, and hit
//   by the pointer's ray from the camera. With `faceCamera` it keeps its object's position
//   and scale but is turned like the camera (always seen face on). Masks still limit what can be hit inside a
//   world canvas but do not clip its drawing.
//
// Screen-space canvases with a higher sorting order are drawn on top and hit first. A
// canvas inside another canvas is only a grouping element of the outer one.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

enum class RenderMode : std::uint8_t { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpace;
    float unitsPerPixel = 1;  // world space: local units of the object per canvas unit
    bool faceCamera = false;  // world space: turned like the main camera instead of the object

    // Properties: "referenceResolution" [w, h], "sortingOrder", "renderMode" ("screen" or
    // "world"), "unitsPerPixel", "faceCamera".
    void load(const Json& props) override;

    bool isWorldSpace() const { return renderMode == RenderMode::WorldSpace; }

    // Screen pixels per canvas unit (world space: along the canvas' x axis at its centre,
    // as the main camera sees it now).
    float scaleFactor() const;
    // The player's size of every screen-space interface against the screen (1: the reference
    // area fits the screen exactly; 0.8: everything a fifth smaller, with room around it).
    static void setInterfaceScale(float scale) { interfaceScale_ = scale > 0 ? scale : 1.0f; }
    static float interfaceScale() { return interfaceScale_; }
    // The canvas' size in canvas units (screen space: at least the reference size, laid the
    // way the screen is, in both directions; world space: the reference size).
    Vec2 size() const;
    // A canvas point on the screen. World space goes through the main camera; without one
    // the point lands far outside the screen.
    Vec2 canvasToScreen(Vec2 canvasPoint) const;
    // The canvas point under a screen point (world space: where the camera's ray through
    // the point meets the canvas' plane, far outside the canvas when it misses).
    Vec2 screenToCanvas(Vec2 screenPoint) const;
    // As above; false when a world canvas has no camera or the ray runs along its plane or
    // meets it behind the camera.
    bool screenToCanvas(Vec2 screenPoint, Vec2& canvasPoint) const;
    bool screenToCanvas(const Camera& camera, Vec2 screenPoint, Vec2& canvasPoint) const;

    // World space: canvas units (z = 0 plane) to world, and a world point's foot on the
    // canvas' plane in canvas units.
    Mat4 canvasToWorldMatrix() const;
    Vec3 canvasToWorld(Vec2 canvasPoint) const { return canvasToWorldMatrix().transformPoint({canvasPoint.x, canvasPoint.y, 0}); }
    Vec2 worldToCanvas(Vec3 world) const;

    // True when no other canvas is above this one in the hierarchy.
    bool isRoot() const;

    // Whether anything under the canvas, active or not, moves or sizes elements when the
    // interface is laid out (a layout group or a content size fitter). Without, laying it
    // out changes nothing and is skipped. Found again only once objects or components
    // have come or gone somewhere.
    bool hasLayoutWork() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    static inline float interfaceScale_ = 1;
    // The answer of hasLayoutWork and the structure version it holds for (0: none yet).
    // A copied canvas sits in another tree and looks for itself.
    struct LayoutWorkMemo {
        std::uint64_t version = 0;
        bool found = false;
        LayoutWorkMemo() = default;
        LayoutWorkMemo(const LayoutWorkMemo&) {}
        LayoutWorkMemo& operator=(const LayoutWorkMemo&) {
            version = 0;
            return *this;
        }
    };
    mutable LayoutWorkMemo layoutWork_;
};

}  // namespace engine::ui
