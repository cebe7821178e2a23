#include "EngineFixture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// A camera tilted 45 degrees looking north (+z) from above, like the village's.
Camera& tiltedCamera(GameObject& o) {
    o.transform().setPosition({0, 10, -10});
    o.transform().setEulerAngles({45, 0, 0});
    Camera& c = o.addComponent<Camera>();
    c.orthographicSize = 5;
    return c;
}

TEST_F(EngineTest, CameraMapsWorldToViewportAndBack) {
    Screen::setSize(1280, 720);
    Camera& cam = tiltedCamera(make("Cam"));
    EXPECT_EQ(Camera::main(), &cam);
    // The point the camera looks at lands in the middle of the view.
    const Vec3 centre = cam.worldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4);
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3);
    // Right of centre in the world is right on screen; north is up.
    EXPECT_GT(cam.worldToViewportPoint({1, 0, 0}).x, 0.5f);
    EXPECT_GT(cam.worldToViewportPoint({0, 0, 1}).y, 0.5f);
    // A ray through a point's screen position passes through the point.
    const Vec3 p{2, 0, 3};
    const Vec3 s = cam.worldToScreenPoint(p);
    const Ray r = cam.screenPointToRay({s.x, s.y});
    const float t = -r.origin.y / r.direction.y;  // hit the ground plane y = 0
    EXPECT_NEAR(r.at(t).x, p.x, 1e-3);
    EXPECT_NEAR(r.at(t).z, p.z, 1e-3);
}

TEST_F(EngineTest, MainCameraIsGoneWithItsObject) {
    GameObject& o = make("Cam");
    tiltedCamera(o);
    GameObject::destroy(&o);
    eng().frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
