// The village camera: easing towards its target, following an object, bounds, when a drag
// may move it, and zooming with the wheel and a pinch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/services/CameraController.h"
#include "game/ui/ManagerUI.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Runs a CameraController on a hand-built camera above flat ground, with bounds of -10 to 10 on x
// and z. The tests give it a target through its static functions or feed it scripted pointer
// input, step the engine, then read back position, size and zoom target. A small canvas supplies a
// button and a full-screen layer, so that presses can land on the interface instead of the scene.
// Results ease in over frames, so the number of frames run before a check matters.
class CameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerComponents();
        // Pixel positions in the tests rest on this size: {640, 360} is the middle and {1280, 360}
        // the right edge.
        engine::Screen::setSize(1280, 720);
        eng = gametest::makeEngine({dir.root()});
        // Height 5 with a tilt of 45 degrees puts the middle of the view on the ground 5 units
        // ahead.
        camera = &engine::Templates::fromDescription(engine::Json::parse(R"({"name":"Cam","position":[0,5,0],"rotation":[45,0,0],
            "components":[{"type":"Camera"},{"type":"CameraController","left":-10,"right":10,"down":-10,"up":10}]})"));
        // The button fills the bottom-left corner, so {100, 100} hits it while {700, 400} is clear
        // of it.
        ui = &engine::Templates::fromDescription(engine::Json::parse(R"({"name":"UI","components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"ManagerUI"}],
            "children":[{"name":"BlackScreen","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image"}]},
                        {"name":"Button","components":[{"type":"RectTransform","anchor":"bottom-left","size":[200,200]},{"type":"Image"},{"type":"Button"}]}]})"));
        input = std::make_unique<engine::ScriptedInput>();
        eng->frames(2);
    }
    void TearDown() override {
        // The target is static and would otherwise carry a followed object over into the next
        // test.
        CameraController::mTarget.reset();
        input.reset();
        eng.reset();
    }
    engine::Vec3 pos() const { return camera->transform().position(); }
    // The description sets no size; the zoom sums below start from 5.
    float size() const { return camera->getComponent<engine::Camera>()->orthographicSize; }
    // The ground point (height 0) seen at a screen pixel.
    engine::Vec3 groundAt(engine::Vec2 screen) const {
        // Solves origin.y + t * direction.y = 0 for t: a ray from height 5 with direction.y -0.5
        // lands at t = 10. The ray must not be level, or this divides by zero.
        const engine::Ray r = camera->getComponent<engine::Camera>()->screenPointToRay(screen);
        return r.at(-r.origin.y / r.direction.y);
    }
    // Usable only after SetUp, once the controller exists.
    CameraController& controller() { return *CameraController::instance.get(); }

    gametest::TempContent dir;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
    engine::GameObject* camera = nullptr;
    engine::GameObject* ui = nullptr;
};

TEST_F(CameraControllerTest, EasesTowardsItsTargetByFiveTimesTheFrameTime) {
    CameraController::SetToPosition({4, 5, 2});
    eng->frame();
    // Each frame covers this share of the distance left. Starting from 0, one frame of 1/60 s
    // gives f = 0.083 and x = 0.33.
    const float f = engine::Time::smoothDeltaTime() * 5;
    EXPECT_NEAR(pos().x, 4 * f, 1e-4f);
    EXPECT_NEAR(pos().z, 2 * f, 1e-4f);
    eng->frames(300);
    EXPECT_NEAR(pos().x, 4, 1e-3f);
    EXPECT_NEAR(pos().z, 2, 1e-3f);
}

TEST_F(CameraControllerTest, FollowsAnObjectFiveUnitsBehindAtAThirdOfTheEasing) {
    engine::GameObject& hero = engine::GameObject::create("Hero");
    hero.transform().setPosition({2, 0, 7});
    CameraController::SetTarget(&hero);
    eng->frame();
    const float f = engine::Time::smoothDeltaTime() * 5 * 0.3f;
    // z is 7 - 5 = 2, and y is the camera's own height rather than the object's 0.
    EXPECT_EQ(controller().to, (engine::Vec3{2, 5, 2}));
    EXPECT_NEAR(pos().x, 2 * f, 1e-4f);
    EXPECT_NEAR(pos().z, 2 * f, 1e-4f);
    EXPECT_NEAR(pos().y, 5, 1e-5f);
    // Letting go keeps the camera where it is.
    CameraController::SetNoTarget();
    // One slow step leaves the camera far short of {2, 5, 2}, so any easing still running would
    // break the exact comparison.
    const engine::Vec3 here = pos();
    eng->frames(10);
    EXPECT_EQ(pos(), here);
}

struct BoundsCase {
    const char* name;
    engine::Vec3 target;
    engine::Vec3 expectedTarget;
};

// Just x and z are limited; y passes through unchanged.
const BoundsCase kBoundsCases[] = {
    {"inside", {3, 5, -4}, {3, 5, -4}},
    {"too far right and up", {30, 5, 12}, {10, 5, 10}},
    {"too far left and down", {-11, 5, -40}, {-10, 5, -10}},
};

TEST_F(CameraControllerTest, ATargetOutsideTheBoundsIsPulledBackInTheSameFrame) {
    for (const BoundsCase& c : kBoundsCases) {
        SCOPED_TRACE(c.name);
        CameraController::SetToPosition(c.target);
        eng->frame();
        EXPECT_EQ(controller().to, c.expectedTarget);
    }
    // The camera itself is held inside too.
    CameraController::SetPosition({50, 5, 50});
    // Easing alone takes about a twelfth of the way per frame and would leave the camera far
    // beyond 10, so passing needs a clamp on the position too.
    eng->frame();
    EXPECT_LE(pos().x, 10);
    EXPECT_LE(pos().z, 10);
}

TEST_F(CameraControllerTest, DraggingOverTheSceneMovesItOverAButtonOrUnderADimmedPanelNot) {
    const engine::Vec3 start = pos();
    input->drag({100, 100}, {150, 150}, 10);  // on the button
    EXPECT_EQ(pos(), start);
    // The pointer goes 100 pixels left and 100 down, which sends the camera right and forward.
    input->drag({700, 400}, {600, 300}, 10);  // over the scene
    eng->frames(5);
    EXPECT_GT(pos().x, start.x);  // the scene follows the pointer to the left
    EXPECT_GT(pos().z, start.z);

    // A panel is open: the drag neither moves nor clamps the camera.
    ManagerUI::mBlackScreen->setActive(true);
    engine::GameObject* black = ManagerUI::mBlackScreen.get();
    black->getComponent<engine::ui::Image>()->raycastTarget = false;  // let the press reach the scene
    // Far outside the bounds, so that a single clamped frame would show.
    CameraController::SetPosition({40, 5, 40});
    const engine::Vec3 outside = pos();
    input->press({700, 400});
    for (int i = 0; i < 10; ++i) {
        input->moveTo({700.0f - 10.0f * static_cast<float>(i), 400});
        input->hold(1);
        EXPECT_EQ(pos(), outside);
    }
    // The layer is still active here: it is the end of the press, not a closed panel, that brings
    // the clamp back.
    input->release();
    input->hold(1);
    EXPECT_LE(pos().x, 10);  // released: the next step clamps again
}

TEST_F(CameraControllerTest, WheelZoomsInEasedKeepingTheGroundUnderThePointer) {
    // Off centre on purpose: a zoom around the middle of the screen would shift the ground under
    // this pixel.
    const engine::Vec2 at{1000, 200};
    const engine::Vec3 under = groundAt(at);
    input->wheel(2, at);  // towards the scene
    // Each notch in multiplies the target by 0.9, so two give 5 * 0.81 = 4.05; a notch out
    // divides, and 4.05 / 0.9 = 4.5.
    EXPECT_NEAR(controller().ZoomTarget(), 5 * 0.81f, 1e-4f);
    EXPECT_LT(size(), 5.0f);  // on its way, not there at once
    EXPECT_GT(size(), 5 * 0.81f + 0.1f);
    eng->frames(300);
    EXPECT_NEAR(size(), 5 * 0.81f, 1e-3f);
    const engine::Vec3 after = groundAt(at);
    EXPECT_NEAR(after.x, under.x, 1e-2f);
    EXPECT_NEAR(after.z, under.z, 1e-2f);
    input->wheel(-1, at);
    eng->frames(300);
    EXPECT_NEAR(size(), 5 * 0.81f / 0.9f, 1e-3f);
}

TEST_F(CameraControllerTest, PinchZoomsAroundThePointBetweenTheFingers) {
    input->useTouch(true);
    const engine::Vec2 centre{400, 500};
    const engine::Vec3 under = groundAt(centre);
    // The target scales by old distance over new: 5 * 100 / 125 = 4.
    input->pinch(centre, 100, 125, 5);  // fingers apart: closer in
    EXPECT_NEAR(controller().ZoomTarget(), 4.0f, 1e-3f);
    // Works on the target of 4, whatever size the easing has reached: 4 * 200 / 180 = 4.44.
    input->pinch(centre, 200, 180, 4);  // together: farther out
    EXPECT_NEAR(controller().ZoomTarget(), 4.0f / 0.9f, 1e-3f);
    eng->frames(300);
    EXPECT_NEAR(size(), 4.0f / 0.9f, 1e-3f);
    EXPECT_NEAR(groundAt(centre).x, under.x, 1e-2f);
    EXPECT_NEAR(groundAt(centre).z, under.z, 1e-2f);
}

TEST_F(CameraControllerTest, ZoomStaysBetweenItsBoundsAndTheViewEdgeNeverPassesTheVillageEdge) {
    const engine::Vec2 rightEdge{1280, 360};
    // The farthest the view reaches to the right at the starting size.
    CameraController::SetToPosition({100, 5, 0});
    eng->frames(300);
    // The camera rests at x = 10 and sees 5 * 1280 / 720 = 8.89 to each side, so the edge lies
    // near 18.89.
    const float villageEdge = groundAt(rightEdge).x;

    // Forty notches would give 5 * 0.9^40, about 0.07, so the lower bound must stop it.
    input->wheel(40, {640, 360});  // all the way in
    EXPECT_NEAR(controller().ZoomTarget(), controller().ZoomMin(), 1e-4f);
    EXPECT_NEAR(controller().ZoomMin(), 2.5f, 1e-4f);
    CameraController::SetToPosition({100, 5, 0});
    eng->frames(300);
    // At size 2.5 the half width is 4.44, which lets the camera go to about 18.89 - 4.44 = 14.44.
    EXPECT_GT(pos().x, 10.5f);  // in closer, the camera goes further to reach that edge
    EXPECT_NEAR(groundAt(rightEdge).x, villageEdge, 1e-2f);

    input->wheel(-80, {640, 360});  // all the way out
    EXPECT_NEAR(controller().ZoomTarget(), controller().ZoomMax(), 1e-4f);
    CameraController::SetToPosition({100, 5, 100});
    eng->frames(300);
    EXPECT_LE(groundAt(rightEdge).x, villageEdge + 1e-2f);
    // Fully out the view takes in the whole reach along one axis: no panning left there.
    EXPECT_NEAR(pos().x, 0, 1e-2f);
}

struct NoZoomCase {
    const char* name;
    engine::Vec2 at;
    // Whether the full-screen layer is shown during the case.
    bool dimmed;
};

const NoZoomCase kNoZoomCases[] = {
    {"wheel over a button", {100, 100}, false},
    {"a panel is open", {700, 400}, true},
};

TEST_F(CameraControllerTest, NoZoomOverTheInterfaceOrWhileAPanelIsOpen) {
    for (const NoZoomCase& c : kNoZoomCases) {
        SCOPED_TRACE(c.name);
        ManagerUI::mBlackScreen->setActive(c.dimmed);
        input->wheel(3, c.at);
        if (c.dimmed) input->pinch(c.at, 100, 200, 3);
        // Zoom eases in, so a wrongly accepted notch needs some frames to show.
        eng->frames(30);
        EXPECT_FLOAT_EQ(size(), 5.0f);
        // Zooming around a point off centre also moves the camera, so the position has to stay put
        // as well.
        EXPECT_EQ(pos(), (engine::Vec3{0, 5, 0}));
    }
}

TEST_F(CameraControllerTest, SwitchedOffItNeitherMovesNorClamps) {
    CameraController::SetStatus(false);
    CameraController::SetToPosition({5, 5, 5});
    // Places the camera directly even while switched off; the target {5, 5, 5} must not pull it
    // back.
    CameraController::SetPosition({40, 5, 40});
    eng->frames(10);
    EXPECT_EQ(pos(), (engine::Vec3{40, 5, 40}));
    CameraController::SetStatus(true);
    eng->frame();
    EXPECT_LE(pos().x, 10);
}

}  // namespace
}  // namespace game
