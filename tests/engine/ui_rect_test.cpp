/*
 * Checks where RectTransforms end up on the screen, from anchors, pivots and sizes through to
 * canvas scaling. Each test builds a panel with one child from JSON and compares the rectangles
 * with values worked out by hand. The table test also changes the screen size and the interface
 * scale, which are set through static calls and so are not tied to one canvas.
 */
#include <string>

#include "UiFixture.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

struct AnchorCase {
    const char* name;
    // A corner anchor also puts the element's own corner there: the panel covers 440 to 840 by 260
    // to 460, so "top-left" gives x 440 and y 460 - 50 = 410. When stretched, "size" is added to
    // the panel's: 400 - 20 = 380 wide.
    const char* rect;  // RectTransform properties
    int screenW, screenH;
    UiRect expected;   // screen pixels
    // Multiplies the scale that comes from the screen: 1.25 on a doubled screen is 2.5, so 100x50
    // becomes 250x125 around the centre (1280, 720).
    float interfaceScale = 1;  // the player's
};

// An element inside a 400x200 panel centred on the canvas.
const AnchorCase kAnchorCases[] = {
    {"centred fixed size", R"("size":[100,50])", 1280, 720, {590, 335, 100, 50}},
    {"moved from the centre", R"("size":[100,50],"position":[30,-20])", 1280, 720, {620, 315, 100, 50}},
    {"top-left corner", R"("anchor":"top-left","size":[100,50])", 1280, 720, {440, 410, 100, 50}},
    {"bottom-right, pivot at the corner", R"("anchor":"bottom-right","size":[100,50],"position":[-10,10])", 1280, 720, {730, 270, 100, 50}},
    {"stretched with margins", R"("anchor":"stretch","size":[-20,-40])", 1280, 720, {450, 280, 380, 160}},
    {"stretched along the top", R"("anchor":"stretch-top","size":[0,30])", 1280, 720, {440, 430, 400, 30}},
    {"pivot at the left edge", R"("pivot":[0,0.5],"size":[100,50])", 1280, 720, {640, 335, 100, 50}},
    // A screen twice the reference: everything doubles.
    {"doubled screen", R"("size":[100,50],"position":[30,0])", 2560, 1440, {1240, 670, 200, 100}},
    // A wider screen scales by its height and keeps the panel centred.
    {"wide screen", R"("anchor":"top-left","size":[100,50])", 1920, 720, {760, 410, 100, 50}},
    // A standing screen takes the reference standing up (720x1280): 480x700 scales by
    // 700/1280, not by 480/1280.
    {"tall screen", R"("anchor":"top-left","size":[100,50])", 480, 700, {130.625f, 377.34375f, 54.6875f, 27.34375f}},
    // The player's interface scale shrinks everything around the screen's centre.
    {"interface at 0.8", R"("size":[100,50])", 1280, 720, {600, 340, 80, 40}, 0.8f},
    {"interface at 0.8, top-left corner", R"("anchor":"top-left","size":[100,50])", 1280, 720, {480, 400, 80, 40}, 0.8f},
    {"interface at 1.25 on a doubled screen", R"("size":[100,50])", 2560, 1440, {1155, 657.5f, 250, 125}, 1.25f},
};

TEST_F(UiTest, AnchorsPivotAndCanvasScalingPlaceElements) {
    for (const AnchorCase& c : kAnchorCases) {
        SCOPED_TRACE(c.name);
        Screen::setSize(c.screenW, c.screenH);
        Canvas::setInterfaceScale(c.interfaceScale);
        // The text stops after a comma inside the RectTransform object, so the case's properties
        // must not be empty or start with a comma.
        std::string json = R"([{"name":"Panel","components":[{"type":"RectTransform","size":[400,200]}],"children":[{"name":"E","components":[{"type":"RectTransform",)";
        json += c.rect;
        json += "}]}]}]";
        GameObject& root = canvas(json.c_str());
        const UiRect r = screenRectOf("Canvas/Panel/E");
        EXPECT_NEAR(r.x, c.expected.x, 0.01f);
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.width, c.expected.width, 0.01f);
        EXPECT_NEAR(r.height, c.expected.height, 0.01f);
        // Every case uses the path "Canvas/Panel/E", so the old canvas has to go before the next
        // one is looked up.
        GameObject::destroy(&root);
        eng().frame();
    }
    // The scale outlives the canvases; left at 1.25 from the last case, it would carry over into
    // later tests.
    Canvas::setInterfaceScale(1);
}

TEST_F(UiTest, ScaleShrinksAnElementAndItsChildrenAroundThePivot) {
    canvas(R"([{"name":"Panel","scale":[0.5,0.5,1],"components":[{"type":"RectTransform","size":[400,200],"position":[100,0]}],
               "children":[{"name":"Child","components":[{"type":"RectTransform","anchor":"top-left","size":[100,100]}]}]}])");
    const UiRect panel = screenRectOf("Canvas/Panel");
    EXPECT_FLOAT_EQ(panel.width, 200);
    // The position is not scaled, only the size: 640 + 100.
    EXPECT_FLOAT_EQ(panel.centre().x, 740);
    const UiRect child = screenRectOf("Canvas/Panel/Child");
    EXPECT_FLOAT_EQ(child.width, 50);
    EXPECT_FLOAT_EQ(child.x, panel.x);
    EXPECT_FLOAT_EQ(child.yMax(), panel.yMax());
}

// With a stretch anchor the stored size is relative to the parent, so 300x120 in a 400x200 panel
// amounts to -100 by -80.
TEST_F(UiTest, SetSizeGivesTheOwnSizeWhateverTheAnchors) {
    canvas(R"([{"name":"Panel","components":[{"type":"RectTransform","size":[400,200]}],
               "children":[{"name":"S","components":[{"type":"RectTransform","anchor":"stretch"}]}]}])");
    RectTransform& r = rectOf(*eng().scenes().find("Canvas/Panel/S"));
    r.setSize(300, 120);
    EXPECT_FLOAT_EQ(r.size().x, 300);
    EXPECT_FLOAT_EQ(r.size().y, 120);
}

}  // namespace
