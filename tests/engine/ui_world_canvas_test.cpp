// World-space canvases: elements laid out on a canvas that stands in the scene, projected
// through the main camera into the draw list, ordered behind the screen's interface, and
// hit by the pointer's ray.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

struct ViewCase {
    const char* name;
    bool orthographic;
    Vec3 cameraPosition, cameraRotation;
    Vec3 canvasPosition, canvasRotation;
    UiRect expected;  // the element on screen (its projected box)
    bool faceCamera = false;
};

// Orthographic size 5 on a 720-pixel screen: 72 pixels per world unit. The element is
// 100 x 20 canvas units at (50, 0) on a canvas scaled 0.01: 1 x 0.2 world units.
const ViewCase kViews[] = {
    {"facing the camera", true, {0, 0, -10}, {}, {}, {}, {640, 352.8f, 72, 14.4f}},
    {"moved in the world", true, {0, 0, -10}, {}, {1, 2, 0}, {}, {712, 496.8f, 72, 14.4f}},
    {"tilted like the camera", true, {0, 7.0710678f, -7.0710678f}, {45, 0, 0}, {}, {45, 0, 0}, {640, 352.8f, 72, 14.4f}},
    {"upright under a tilted camera", true, {0, 7.0710678f, -7.0710678f}, {45, 0, 0}, {}, {}, {640, 354.909f, 72, 10.182f}},
    {"upright but turned to the camera", true, {0, 7.0710678f, -7.0710678f}, {45, 0, 0}, {}, {}, {640, 352.8f, 72, 14.4f}, true},
    // 60 degrees at a distance of 10: 720 / (2 * 10 * tan 30) = 62.354 pixels per unit.
    {"through a perspective camera", false, {0, 0, -10}, {}, {}, {}, {640, 353.765f, 62.354f, 12.471f}},
};

class WorldCanvasTest : public UiTest {
protected:
    Camera& camera(bool orthographic, Vec3 position, Vec3 rotation) {
        GameObject& o = make("Main Camera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(rotation);
        Camera& c = o.addComponent<Camera>();
        c.orthographic = orthographic;
        c.orthographicSize = 5;
        c.nearClip = 0.1f;
        return c;
    }
    // A world canvas of 200 x 100 units at 0.01 world units each, with one image.
    GameObject& worldCanvas(const char* name, Vec3 position, Vec3 rotation = {}, const char* extra = "") {
        Json d = Json::parse(std::string(R"({"name":")") + name + R"(","scale":[0.01,0.01,0.01],
            "components":[{"type":"Canvas","renderMode":"world","referenceResolution":[200,100]}],
            "children":[{"name":"Bar","components":[{"type":"RectTransform","size":[100,20],"position":[50,0]},
                                                    {"type":"Image"},{"type":"Button"}]})" +
                             extra + "]}");
        GameObject& o = Templates::fromDescription(d);
        o.transform().setPosition(position);
        o.transform().setEulerAngles(rotation);
        return o;
    }
    // The draw list's quads as the renderer places them: each quad's corners through its projection.
    std::vector<UiRect> drawnQuads() {
        std::vector<UiRect> out;
        for (const UiDrawCommand& c : UiSystem::get().rebuildDrawList().commands()) {
            if (c.kind != UiDrawKind::Quad) continue;
            const UiRect& r = c.quad.rect;
            Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (Vec2 p : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.y}, Vec2{r.xMax(), r.yMax()}, Vec2{r.x, r.yMax()}}) {
                const Vec2 s = c.quad.projection.map(p);
                lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
                hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
            }
            out.push_back({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
        }
        return out;
    }
    std::vector<std::string> hitNames(Vec2 screen) {
        std::vector<std::string> names;
        for (const auto& h : UiSystem::get().raycast(screen)) names.push_back(h.object->parent()->name() + "/" + h.object->name());
        return names;
    }
};

void expectRect(const UiRect& got, const UiRect& want) {
    EXPECT_NEAR(got.x, want.x, 0.05f);
    EXPECT_NEAR(got.y, want.y, 0.05f);
    EXPECT_NEAR(got.width, want.width, 0.05f);
    EXPECT_NEAR(got.height, want.height, 0.05f);
}

TEST_F(WorldCanvasTest, ElementsAreDrawnAndHitWhereTheCameraSeesThem) {
    for (const ViewCase& v : kViews) {
        SCOPED_TRACE(v.name);
        eng().scenes().openEmpty("View");
        camera(v.orthographic, v.cameraPosition, v.cameraRotation);
        GameObject& canvas = worldCanvas("World", v.canvasPosition, v.canvasRotation);
        canvas.getComponent<Canvas>()->faceCamera = v.faceCamera;

        const std::vector<UiRect> quads = drawnQuads();
        ASSERT_EQ(quads.size(), 1u);
        expectRect(quads[0], v.expected);
        expectRect(rectOf(*canvas.find("Bar")).screenRect(), v.expected);

        const Vec2 centre = v.expected.centre();
        EXPECT_EQ(hitNames(centre), (std::vector<std::string>{"World/Bar"}));
        EXPECT_EQ(hitNames({v.expected.xMax() + 1, centre.y}), std::vector<std::string>{}) << "right of the element";
        EXPECT_EQ(hitNames({centre.x, v.expected.yMax() + 1}), std::vector<std::string>{}) << "above the element";
        EXPECT_TRUE(UiSystem::get().isOver(centre));
    }
}

TEST_F(WorldCanvasTest, TextIsSetAtTheSizeTheCanvasIsSeenAt) {
    camera(true, {0, 0, -10}, {});
    worldCanvas("World", {}, {}, R"(,{"name":"Label","components":[{"type":"RectTransform","size":[100,40]},{"type":"Text","text":"12","fontSize":20}]})");
    const UiDrawList& list = UiSystem::get().rebuildDrawList();
    const UiTextRun* run = nullptr;
    for (const UiDrawCommand& c : list.commands())
        if (c.kind == UiDrawKind::Text) run = &c.text;
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->fontSize, 20 * 0.72f, 1e-3);  // 0.72 pixels per canvas unit
    ASSERT_TRUE(run->projection.active);
    // The label's box (100 x 40 units at the centre) lands 72 x 28.8 pixels around the middle.
    const Vec2 lo = run->projection.map({run->projection.from.x, run->projection.from.y});
    EXPECT_NEAR(lo.x, 640 - 36, 0.05f);
    EXPECT_NEAR(lo.y, 360 - 14.4f, 0.05f);
}

// World canvases lie behind every screen canvas whatever their sorting order, the farthest
// first; the pointer meets them in the opposite order.
TEST_F(WorldCanvasTest, WorldCanvasesAreDrawnFarthestFirstBehindTheScreensInterface) {
    camera(true, {0, 0, -10}, {});
    canvas(R"([{"name":"Hud","components":[{"type":"RectTransform","size":[50,50],"position":[40,0]},{"type":"Image","color":[1,0,0,1]}]}])");
    GameObject& far = worldCanvas("Far", {0, 0, 5});
    GameObject& near = worldCanvas("Near", {0, 0, -2});
    far.getComponent<Canvas>()->sortingOrder = 50;
    rectOf(*far.find("Bar")).sizeDelta = {120, 20};  // tell the two apart by width

    std::vector<UiRect> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[0].width, 86.4f, 0.05f);  // Far
    EXPECT_NEAR(quads[1].width, 72.0f, 0.05f);  // Near
    EXPECT_NEAR(quads[2].width, 50.0f, 0.05f);  // the screen canvas, on top
    EXPECT_EQ(hitNames({668, 360}), (std::vector<std::string>{"Canvas/Hud", "Near/Bar", "Far/Bar"}));

    far.transform().setPosition({0, 0, -5});  // now in front of the other
    quads = drawnQuads();
    EXPECT_NEAR(quads[0].width, 72.0f, 0.05f);
    EXPECT_EQ(hitNames({668, 360}), (std::vector<std::string>{"Canvas/Hud", "Far/Bar", "Near/Bar"}));
    near.setActive(false);
    EXPECT_EQ(drawnQuads().size(), 2u);
}

TEST_F(WorldCanvasTest, NothingOfAWorldCanvasIsDrawnOrHitWithoutACameraOrBehindIt) {
    worldCanvas("World", {});
    EXPECT_TRUE(drawnQuads().empty()) << "no camera";
    EXPECT_TRUE(hitNames({676, 360}).empty());

    Camera& cam = camera(false, {0, 0, -10}, {});
    EXPECT_EQ(drawnQuads().size(), 1u);
    cam.transform().setEulerAngles({0, 180, 0});  // looking away
    EXPECT_TRUE(drawnQuads().empty());
    EXPECT_TRUE(hitNames({640, 360}).empty());
}

TEST_F(WorldCanvasTest, ATappedButtonOnAWorldCanvasIsClickedUnlessItsGroupLetsTouchesThrough) {
    camera(true, {0, 7.0710678f, -7.0710678f}, {45, 0, 0});
    GameObject& canvas = worldCanvas("Inhabitant", {-3, 0, 2}, {45, 0, 0});
    int clicks = 0;
    canvas.find("Bar")->getComponent<Button>()->onClick.add([&] { ++clicks; });
    ScriptedInput input;
    ASSERT_TRUE(input.tap("Inhabitant/Bar"));
    EXPECT_EQ(clicks, 1);

    canvas.addComponent<CanvasGroup>().blocksRaycasts = false;
    ASSERT_TRUE(input.tap("Inhabitant/Bar"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldCanvasTest, AnElementCanBePlacedOverAWorldPoint) {
    camera(true, {0, 0, -10}, {});
    GameObject& canvas = worldCanvas("World", {1, 0, 0});
    RectTransform& bar = rectOf(*canvas.find("Bar"));
    ASSERT_TRUE(bar.setWorldPosition({1.3f, 0.2f, 4}));  // depth does not matter: onto the plane
    EXPECT_NEAR(bar.anchoredPosition.x, 30, 1e-3);
    EXPECT_NEAR(bar.anchoredPosition.y, 20, 1e-3);
    const Vec2 c = bar.screenCentre();
    EXPECT_NEAR(c.x, 640 + 1.3f * 72, 0.05f);
    EXPECT_NEAR(c.y, 360 + 0.2f * 72, 0.05f);

    GameObject& hud = this->canvas(R"([{"name":"E","components":[{"type":"RectTransform"}]}])");
    EXPECT_FALSE(rectOf(*hud.find("E")).setWorldPosition({1, 1, 1}));
}

}  // namespace
