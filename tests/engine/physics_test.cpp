#include <cmath>

#include "EngineFixture.h"
#include "engine/EngineSetup.h"
#include "engine/interaction/PointerTaps.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

const Ray kDownFromAbove{{0, 10, 0}, {0, -1, 0}};

TEST_F(EngineTest, RaycastReturnsTheNearestColliderAlongTheRay) {
    GameObject& low = make("Low");
    low.addComponent<BoxCollider>();
    GameObject& high = make("High");
    high.transform().setPosition({0, 3, 0});
    high.addComponent<SphereCollider>();
    GameObject& beside = make("Beside");
    beside.transform().setPosition({5, 6, 0});
    beside.addComponent<BoxCollider>();

    auto hit = Physics::raycast(kDownFromAbove);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), &high);
    EXPECT_NEAR(hit->distance, 6.5f, 1e-4);
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4);

    // Too short to reach anything; a mask without the nearest layer finds the next one.
    EXPECT_FALSE(Physics::raycast(kDownFromAbove, 6.0f));
    high.getComponent<SphereCollider>()->layer = 3;
    auto masked = Physics::raycast(kDownFromAbove, Physics::kInfinity, ~(1u << 3));
    ASSERT_TRUE(masked);
    EXPECT_EQ(masked->gameObject(), &low);
}

TEST_F(EngineTest, DisabledOrInactiveCollidersAreNotHit) {
    GameObject& o = make("Box");
    auto& box = o.addComponent<BoxCollider>();
    ASSERT_TRUE(Physics::raycast(kDownFromAbove));
    box.setEnabled(false);
    EXPECT_FALSE(Physics::raycast(kDownFromAbove));
    box.setEnabled(true);
    o.setActive(false);
    EXPECT_FALSE(Physics::raycast(kDownFromAbove));
    o.setActive(true);
    GameObject::destroy(&o);
    eng().frame();
    EXPECT_FALSE(Physics::raycast(kDownFromAbove));
}

// Each shape under a scaled and turned parent, hit from the side along -x.
struct ShapeCase {
    const char* name;
    int shape;          // 0 box, 1 sphere, 2 capsule
    Vec3 parentScale;
    float parentYaw;    // degrees
    float expectedX;    // where the ray enters the shape
};

class ScaledShapes : public EngineTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScaledShapes, ShapesFollowTheTransformsScaleAndRotation) {
    const ShapeCase& c = GetParam();
    GameObject& parent = make("Parent");
    parent.transform().setLocalScale(c.parentScale);
    parent.transform().setEulerAngles({0, c.parentYaw, 0});
    GameObject& o = make("Shape", &parent);
    o.transform().setLocalPosition({1, 0, 0});  // moves with the parent's scale and turn
    if (c.shape == 0) {
        auto& b = o.addComponent<BoxCollider>();
        b.size = {1, 1, 1};
    } else if (c.shape == 1) {
        o.addComponent<SphereCollider>().radius = 0.5f;
    } else {
        auto& cap = o.addComponent<CapsuleCollider>();
        cap.radius = 0.25f;
        cap.height = 2;
        cap.direction = 0;  // lying along local x
    }
    const Vec3 centre = o.transform().position();
    const Ray ray{{centre.x + 20, centre.y, centre.z}, {-1, 0, 0}};
    auto hit = Physics::raycast(ray);
    ASSERT_TRUE(hit) << c.name;
    EXPECT_NEAR(hit->point.x, c.expectedX, 1e-3) << c.name;
    EXPECT_NEAR(hit->normal.x, 1.0f, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ScaledShapes,
    ::testing::Values(
        // Box of size 1 scaled 4 along x: centre at x 4, faces at 2 and 6.
        ShapeCase{"box scaled", 0, {4, 1, 1}, 0, 6.0f},
        // Turned a quarter: the parent's local z (scale 3) now points along world x.
        ShapeCase{"box turned", 0, {1, 1, 3}, 90, 1.5f},
        // Sphere radius follows the largest scale axis: 0.5 * 2.
        ShapeCase{"sphere scaled", 1, {2, 1, 1}, 0, 3.0f},
        // Capsule of height 2 along x, scaled 2: from x 0 to 4 around its centre at 2.
        ShapeCase{"capsule scaled", 2, {2, 1, 1}, 0, 4.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& p) {
        std::string n = p.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(EngineTest, CapsuleIsHitOnItsSideAndCapsButNotFromInside) {
    GameObject& o = make("Capsule");
    auto& cap = o.addComponent<CapsuleCollider>();
    cap.radius = 0.5f;
    cap.height = 3;  // y from -1.5 to 1.5, side between -1 and 1
    auto top = Physics::raycast(kDownFromAbove);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 1.5f, 1e-4);
    auto side = Physics::raycast(Ray{{5, 0.8f, 0}, {-1, 0, 0}});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 0.5f, 1e-4);
    // Past the side's end the ray grazes the rounded cap further in.
    auto cap2 = Physics::raycast(Ray{{5, 1.3f, 0}, {-1, 0, 0}});
    ASSERT_TRUE(cap2);
    EXPECT_NEAR(cap2->point.x, std::sqrt(0.25f - 0.09f), 1e-4);
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {1, 0, 0}}));
}

struct TapLog : Component, PointerTapReceiver {
    int downs = 0, ups = 0, taps = 0;
    void onPointerDown() override { ++downs; }
    void onPointerUp() override { ++ups; }
    void onPointerTap() override { ++taps; }
};

TEST_F(EngineTest, TapsNeedPressAndReleaseOnTheSameColliderAwayFromTheInterface) {
    Screen::setSize(1280, 720);
    GameObject& cam = make("Camera");
    cam.transform().setPosition({0, 10, -10});
    cam.transform().setEulerAngles({45, 0, 0});
    cam.addComponent<Camera>();

    GameObject& anvil = make("Anvil");
    anvil.addComponent<BoxCollider>();
    auto& log = anvil.addComponent<TapLog>();
    GameObject& other = make("Other");
    other.transform().setPosition({4, 0, 0});
    other.addComponent<BoxCollider>();

    const Vec3 onAnvil3 = cam.getComponent<Camera>()->worldToScreenPoint({0, 0.5f, 0});
    const Vec3 onOther3 = cam.getComponent<Camera>()->worldToScreenPoint({4, 0.5f, 0});
    const Vec2 onAnvil{onAnvil3.x, onAnvil3.y}, onOther{onOther3.x, onOther3.y};

    PointerTaps::pointerDown(onAnvil, false);
    PointerTaps::pointerUp(onAnvil, false);
    EXPECT_EQ(log.downs, 1);
    EXPECT_EQ(log.ups, 1);
    EXPECT_EQ(log.taps, 1);

    // Released over another collider, over the interface, or pressed on the interface.
    PointerTaps::pointerDown(onAnvil, false);
    PointerTaps::pointerUp(onOther, false);
    PointerTaps::pointerDown(onAnvil, false);
    PointerTaps::pointerUp(onAnvil, true);
    PointerTaps::pointerDown(onAnvil, true);
    PointerTaps::pointerUp(onAnvil, false);
    EXPECT_EQ(log.downs, 3);
    EXPECT_EQ(log.taps, 1);

    // A switched-off collider is not tappable.
    anvil.getComponent<BoxCollider>()->setEnabled(false);
    PointerTaps::pointerDown(onAnvil, false);
    PointerTaps::pointerUp(onAnvil, false);
    EXPECT_EQ(log.taps, 1);
}

TEST_F(EngineTest, ThePointerOfTheInputSystemTapsColliders) {
    registerEngineComponents();  // connects colliders to the pointer taps, as every program does
    Screen::setSize(1280, 720);
    GameObject& cam = make("Camera");
    cam.transform().setPosition({0, 10, -10});
    cam.transform().setEulerAngles({45, 0, 0});
    cam.addComponent<Camera>();
    GameObject& cauldron = make("Cauldron");
    cauldron.addComponent<BoxCollider>();
    auto& log = cauldron.addComponent<TapLog>();
    const Vec3 at = cam.getComponent<Camera>()->worldToScreenPoint({0, 0.5f, 0});

    ScriptedInput input;
    input.tap({at.x, at.y});
    EXPECT_EQ(log.taps, 1);
    input.tap({10, 10});  // the empty ground
    EXPECT_EQ(log.taps, 1);
}

}  // namespace
