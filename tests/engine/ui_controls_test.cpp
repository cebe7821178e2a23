/*
 * Builds small canvases from JSON, works their controls with scripted taps and drags, and checks
 * the resulting state, the change events and the draw list. Pointer positions are screen pixels
 * with y upwards and the canvas centre at (640, 360), so an element placed at (100, 0) is tapped
 * at (740, 360). Tests with a scroll view run a frame after building it and before using it, so
 * that its layout is in place.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

// A 200x200 scroll view at the centre of the canvas holding `rows` rows of 50, each a button.
std::string scrollView(int rows) {
    // Content starts with no height and gets it from its rows through the layout group and the
    // fitter: 10 rows make 500, which leaves 500 - 200 = 300 to scroll. Inertia is off, so the
    // content stays where the drag left it.
    std::string s = R"([{"name":"Scroll","components":[{"type":"RectTransform","size":[200,200]},{"type":"Image"},{"type":"ScrollRect","inertia":false}],
      "children":[{"name":"Viewport","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image"},{"type":"Mask"}],
        "children":[{"name":"Content","components":[{"type":"RectTransform","anchor":"stretch-top","size":[0,0]},
          {"type":"VerticalLayoutGroup","childControlWidth":true},{"type":"ContentSizeFitter","vertical":"preferred"}],"children":[)";
    for (int i = 0; i < rows; ++i) {
        // A comma goes before each row but the first, so even 0 rows give valid JSON.
        if (i) s += ",";
        s += R"({"name":"Row)" + std::to_string(i) + R"(","components":[{"type":"RectTransform","size":[200,50]},{"type":"Image"},{"type":"Button"}]})";
    }
    // Closes the child lists of Content, Viewport and Scroll in turn, then the outer list. It has
    // to change along with the nesting above.
    return s + "]}]}]}]";
}

struct ScrollCase {
    const char* name;
    int rows;
    float dragY;      // screen pixels, upwards
    bool enabled;
    float expectedY;  // content position afterwards
};

// The expected position is the drag held between 0 and the spare height of the content. Ten rows
// allow 0 to 300, so 900 stops at 300 and -150 at 0. Three rows are 150 high, less than the view
// of 200, and leave nothing to scroll.
const ScrollCase kScrollCases[] = {
    {"drag up shows later rows", 10, 120, true, 120},
    {"cannot scroll past the end", 10, 900, true, 300},
    {"cannot scroll before the start", 10, -150, true, 0},
    {"a short list does not move", 3, 120, true, 0},
    {"scrolling switched off", 10, 120, false, 0},
};

TEST_F(UiTest, ScrollViewFollowsTheDragInsideItsBounds) {
    ScriptedInput input;
    for (const ScrollCase& c : kScrollCases) {
        SCOPED_TRACE(c.name);
        GameObject& root = canvas(scrollView(c.rows).c_str());
        eng().frame();
        ScrollRect& scroll = *root.find("Scroll")->getComponent<ScrollRect>();
        // Switched before the drag begins, so the disabled case sees the whole gesture while off.
        scroll.setEnabled(c.enabled);
        // Starts inside the viewport, which spans y 260 to 460. The longest drag leaves it by far
        // and must still count in full.
        input.drag({640, 400}, {640, 400 + c.dragY}, 12);
        eng().frames(2);
        EXPECT_NEAR(scroll.contentPosition().y, c.expectedY, 0.01f);
        GameObject::destroy(&root);
        eng().frame();
    }
}

TEST_F(UiTest, ADragOverAListButtonScrollsInsteadOfClicking) {
    GameObject& root = canvas(scrollView(10).c_str());
    eng().frame();
    int clicks = 0;
    root.find("Scroll/Viewport/Content/Row1")->getComponent<Button>()->onClick.add([&] { ++clicks; });
    ScriptedInput input;
    // Row1 spans 360+25 .. 360+75 on screen at the start.
    input.drag({640, 410}, {640, 470}, 6);
    // The pointer goes down on Row1 but travels 60 pixels, so the list takes the gesture and the
    // button must not fire.
    EXPECT_EQ(clicks, 0);
    ScrollRect& scroll = *root.find("Scroll")->getComponent<ScrollRect>();
    EXPECT_NEAR(scroll.contentPosition().y, 60, 0.01f);
    // Brings Row1 back under y = 410, so the tap hits the same button. It also shows that the
    // button still works after a press that turned into a drag.
    scroll.setContentPosition({0, 0});
    input.tap({640, 410});
    EXPECT_EQ(clicks, 1);
    // Rows scrolled out of the viewport cannot be pressed through the mask.
    EXPECT_TRUE(UiSystem::get().raycast({640, 200}).empty());
}

TEST_F(UiTest, ScrollPositionCanBeSetAndReadAsAFraction) {
    GameObject& root = canvas(scrollView(10).c_str());
    eng().frame();
    ScrollRect& scroll = *root.find("Scroll")->getComponent<ScrollRect>();
    // The two scales run in opposite directions: the fraction is 1 at the top and 0 at the bottom,
    // while the content position goes from 0 at the top to 300 at the bottom.
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4f);  // at the top
    scroll.setNormalizedPosition({0, 0});
    EXPECT_NEAR(scroll.contentPosition().y, 300, 0.01f);
    scroll.setContentPosition({0, 0});
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-4f);
}

TEST_F(UiTest, TogglesSwitchOnClickAndTellOnlyRealChanges) {
    // Buy and Sell share a group, of which one is on. Sound has no group and no isOn, and the
    // first tap below relies on it starting switched on.
    GameObject& root = canvas(R"([
      {"name":"Tabs","components":[{"type":"RectTransform","size":[400,100]},{"type":"ToggleGroup"}],"children":[
        {"name":"Buy","components":[{"type":"RectTransform","size":[100,50],"position":[-100,0]},{"type":"Image"},{"type":"Toggle","isOn":true,"group":"Tabs"}],
         "children":[{"name":"Checkmark","components":[{"type":"RectTransform"}]}]},
        {"name":"Sell","components":[{"type":"RectTransform","size":[100,50],"position":[100,0]},{"type":"Image"},{"type":"Toggle","isOn":false,"group":"Tabs"}],
         "children":[{"name":"Checkmark","components":[{"type":"RectTransform"}]}]}]},
      {"name":"Sound","components":[{"type":"RectTransform","size":[100,50],"position":[0,-200]},{"type":"Image"},{"type":"Toggle"}]}])");
    Toggle& buy = *root.find("Tabs/Buy")->getComponent<Toggle>();
    Toggle& sell = *root.find("Tabs/Sell")->getComponent<Toggle>();
    Toggle& sound = *root.find("Sound")->getComponent<Toggle>();
    std::vector<bool> changes;
    sound.onValueChanged.add([&](bool on) { changes.push_back(on); });
    ScriptedInput input;
    input.tap({640, 160});
    EXPECT_FALSE(sound.isOn());
    sound.setIsOn(false);  // already off: nothing to tell
    sound.setIsOn(true);
    sound.setIsOnWithoutNotify(false);
    // Four changes were tried and two reported: the tap to off and the call to on. Repeating the
    // current state tells nothing, and setIsOnWithoutNotify changes it silently.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // The JSON does not mark this checkmark inactive; the toggle hides it because it starts off.
    EXPECT_FALSE(root.find("Tabs/Sell/Checkmark")->activeSelf());
    // Sell is tapped, but Buy has to change too: the group switches the other tab off along with
    // its checkmark.
    input.tap({740, 360});
    EXPECT_TRUE(sell.isOn());
    EXPECT_FALSE(buy.isOn());
    EXPECT_TRUE(root.find("Tabs/Sell/Checkmark")->activeSelf());
    EXPECT_FALSE(root.find("Tabs/Buy/Checkmark")->activeSelf());
    input.tap({740, 360});  // the tab that is on stays on
    EXPECT_TRUE(sell.isOn());
}

TEST_F(UiTest, SliderKeepsItsValueInRangeAndShowsItWithItsFill) {
    GameObject& root = canvas(R"([{"name":"Bar","components":[{"type":"RectTransform","size":[200,20]},{"type":"Image"},
        {"type":"Slider","minValue":0,"maxValue":3,"value":1.5}],
      "children":[{"name":"Fill Area","components":[{"type":"RectTransform","anchor":"stretch"}],
        "children":[{"name":"Fill","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image"}]}]}]}])");
    Slider& s = *root.find("Bar")->getComponent<Slider>();
    RectTransform& fill = rectOf(*root.find("Bar/Fill Area/Fill"));
    // The fill shows the value through its right anchor, as a fraction of the range: 1.5 of 0 to 3
    // is 0.5.
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
    std::vector<float> changes;
    s.onValueChanged.add([&](float v) { changes.push_back(v); });
    // Out of range on purpose: the value stops at the maximum of 3, and the event carries that 3
    // and not the 7 asked for.
    s.setValue(7);
    EXPECT_FLOAT_EQ(s.value(), 3);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1);
    s.setMaxValue(6);  // a longer bar: the same value fills half of it
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.5f);
    // From here on values are rounded, so 1.4 becomes 1.
    s.setWholeNumbers(true);
    s.setValue(1.4f);
    EXPECT_FLOAT_EQ(s.value(), 1);
    // Two events for all the calls above: raising the maximum left the value at 3, and so did
    // asking for whole numbers, so neither was reported.
    EXPECT_EQ(changes, (std::vector<float>{3, 1}));
    // A progress bar ignores the pointer; a usable slider takes the value under it.
    ScriptedInput input;
    input.tap({690, 360});
    EXPECT_FLOAT_EQ(s.value(), 1);
    // Sliders do not react to the pointer until this is set, which is why the same tap did nothing
    // before.
    s.setInteractable(true);
    // The bar spans x 540 to 740, so 690 lies at 150 / 200 = 0.75. Of a range of 6 that is 4.5,
    // which must round up to 5.
    input.tap({690, 360});
    EXPECT_FLOAT_EQ(s.value(), 5);  // three quarters of 0..6, rounded
}

TEST_F(UiTest, AProgressBarInAListLetsTheListScroll) {
    GameObject& root = canvas(scrollView(10).c_str());
    // The bar becomes a child of Row1 and is stretched over it, so the drag below starts on the
    // slider and not on the row itself.
    GameObject& bar = GameObject::create("Bar", root.find("Scroll/Viewport/Content/Row1"));
    rectOf(bar).stretchToParent();
    bar.addComponent<Image>();
    bar.addComponent<Slider>();
    eng().frame();
    ScriptedInput input;
    // The same drag as over a plain button, with the same result: the slider, not being
    // interactable, leaves the gesture to the list.
    input.drag({640, 410}, {640, 470}, 6);
    EXPECT_NEAR(root.find("Scroll")->getComponent<ScrollRect>()->contentPosition().y, 60, 0.01f);
}

TEST_F(UiTest, DrawListHoldsVisibleElementsInOrderWithTheirMasksAndFades) {
    // Six images, of which three are drawn: Back, Inside and Faded. Masked clips its child but
    // does not show its own graphic, Hidden is inactive and Clear has an alpha of 0.
    GameObject& root = canvas(R"([
      {"name":"Back","components":[{"type":"RectTransform","size":[400,400]},{"type":"Image","color":[0.2,0.1,0.05,1]}],"children":[
        {"name":"Masked","components":[{"type":"RectTransform","size":[100,100]},{"type":"Image"},{"type":"Mask","showGraphic":false}],"children":[
          {"name":"Inside","components":[{"type":"RectTransform","size":[300,20]},{"type":"Image","greyscale":true}]}]},
        {"name":"Faded","components":[{"type":"RectTransform","size":[50,50]},{"type":"CanvasGroup","alpha":0.5},{"type":"Image","color":[1,1,1,0.8]}]},
        {"name":"Hidden","active":false,"components":[{"type":"RectTransform"},{"type":"Image"}]},
        {"name":"Clear","components":[{"type":"RectTransform"},{"type":"Image","color":[1,1,1,0]}]}]}])");
    (void)root;
    const UiDrawList& list = UiSystem::get().rebuildDrawList();
    // Stops the test on a wrong size, because the lines below index up to 2.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].quad.color, (Color{0.2f, 0.1f, 0.05f, 1}));
    EXPECT_FALSE(list[0].quad.clipped);
    const UiQuad& inside = list[1].quad;
    EXPECT_TRUE(inside.greyscale);
    EXPECT_TRUE(inside.clipped);
    // The mask's own rectangle: 100 by 100 around (640, 360) starts at (590, 310).
    EXPECT_EQ(inside.clip, (UiRect{590, 310, 100, 100}));
    // The element keeps its full width of 300, although the mask is only 100 wide. The clip
    // travels beside it instead of cutting it.
    EXPECT_EQ(inside.rect, (UiRect{490, 350, 300, 20}));
    // The image's alpha times that of its group: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(list[2].quad.color.a, 0.4f);
    EXPECT_EQ(list[2].quad.sprite, nullptr);
    // Built again for a new frame into the same storage.
    const UiDrawCommand* storage = list.commands().data();
    eng().frame();
    EXPECT_EQ(UiSystem::get().drawList().commands().data(), storage);
}

}  // namespace
