// The scene camera: orthographic (the game's look) or perspective, with the mappings
// between world, viewport (0..1, origin bottom-left) and screen pixels, and rays from the
// camera through a screen point for picking.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // degrees, perspective only
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color background{0.17f, 0.14f, 0.12f, 1.0f};
    bool isMain = true;  // candidate for Camera::main()
    int depth = 0;       // drawing order among cameras

    // The enabled main camera of the loaded scenes (lowest depth first), or nullptr.
    static Camera* main();

    void load(const Json& props) override;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;
    Mat4 viewProjection(float aspect) const { return projectionMatrix(aspect) * viewMatrix(); }

    // Viewport point: x, y in 0..1 from the bottom-left; z the distance in front of the camera.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Ray viewportPointToRay(Vec2 viewport) const;
    Ray screenPointToRay(Vec2 screen) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
