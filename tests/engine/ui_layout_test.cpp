/*
 * Checks how layout groups, the content size fitter and text fitting turn component data into
 * rectangles and lines. Each test builds a small canvas from JSON, runs layout() or
 * rebuildDrawList() by hand or asks the text for its lines, and compares the result with numbers
 * worked out from the component values. The table-driven tests put the case's name into the
 * failure trace. Rectangles from canvasRect() count from the canvas' centre with y upwards, while
 * text runs in the draw list are in screen pixels. Where a test builds one canvas per case, it
 * destroys it and runs a frame before the next.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

// Alignment moves the children as one block. In "column at the bottom" the heights add up to 140,
// so the last child stands at -150, the middle one at -110 and the first at -50. In "row centred"
// three widths and two gaps make 260, so the row starts at -130.
struct LayoutCase {
    const char* name;
    // Pasted into the holder's component array after a comma, so it must be one or more whole JSON
    // objects. Padding runs left, right, top, bottom: [10,0,20,0] puts the first child's left edge
    // at -140 and its top at 130, which makes its y 90.
    const char* group;      // the holder's layout components
    // In the order A, B, C. A grid ignores the children's own sizes and uses its cell size. The
    // grid without "columns" has 300 - 5 - 5 = 290 units of width, exactly three cells of 90 and
    // two gaps of 10, so all three land in one row.
    std::vector<UiRect> expected;  // canvas-unit rects of the three children (x, y bottom-left)
};

// A 300x300 holder centred on the canvas (from -150,-150 to 150,150) with three children
// of 80x40, the second one 60 tall.
const LayoutCase kLayoutCases[] = {
    {"column from the top-left with margins and spacing",
     R"({"type":"VerticalLayoutGroup","padding":[10,0,20,0],"spacing":5})",
     {{-140, 90, 80, 40}, {-140, 25, 80, 60}, {-140, -20, 80, 40}}},
    {"column centred across, stretched children",
     R"({"type":"VerticalLayoutGroup","childAlignment":"upper-center","childControlWidth":true,"padding":[10,10,0,0]})",
     {{-140, 110, 280, 40}, {-140, 50, 280, 60}, {-140, 10, 280, 40}}},
    {"column at the bottom",
     R"({"type":"VerticalLayoutGroup","childAlignment":"lower-left"})",
     {{-150, -50, 80, 40}, {-150, -110, 80, 60}, {-150, -150, 80, 40}}},
    {"row from the left, middle aligned",
     R"({"type":"HorizontalLayoutGroup","spacing":10,"childAlignment":"middle-left"})",
     {{-150, -20, 80, 40}, {-60, -30, 80, 60}, {30, -20, 80, 40}}},
    {"row centred",
     R"({"type":"HorizontalLayoutGroup","spacing":10,"childAlignment":"upper-center"})",
     {{-130, 110, 80, 40}, {-40, 90, 80, 60}, {50, 110, 80, 40}}},
    {"grid of two columns",
     R"({"type":"GridLayoutGroup","cellSize":[100,50],"spacing":[10,5],"columns":2})",
     {{-150, 100, 100, 50}, {-40, 100, 100, 50}, {-150, 45, 100, 50}}},
    {"grid that fits as many columns as the width allows",
     R"({"type":"GridLayoutGroup","cellSize":[90,50],"spacing":10,"padding":[5,5,5,5]})",
     {{-145, 95, 90, 50}, {-45, 95, 90, 50}, {55, 95, 90, 50}}},
};

TEST_F(UiTest, LayoutGroupsPlaceTheirActiveChildren) {
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        std::string json = R"([{"name":"Holder","components":[{"type":"RectTransform","size":[300,300]},)";
        json += c.group;
        // "Off" and "Free" stand between the measured children on purpose: if an inactive or
        // ignored child took up a place or a spacing, B or C would be shifted and the expected
        // numbers would no longer match.
        json += R"(],"children":[
            {"name":"A","components":[{"type":"RectTransform","size":[80,40]}]},
            {"name":"Off","active":false,"components":[{"type":"RectTransform","size":[80,40]}]},
            {"name":"B","components":[{"type":"RectTransform","size":[80,60]}]},
            {"name":"Free","components":[{"type":"RectTransform","size":[10,10]},{"type":"LayoutElement","ignoreLayout":true}]},
            {"name":"C","components":[{"type":"RectTransform","size":[80,40]}]}]}])";
        GameObject& root = canvas(json.c_str());
        UiSystem::get().layout();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(names[i]);
            const UiRect r = rectOf(*root.find(std::string("Holder/") + names[i])).canvasRect();
            EXPECT_NEAR(r.x, c.expected[i].x, 0.01f);
            EXPECT_NEAR(r.y, c.expected[i].y, 0.01f);
            EXPECT_NEAR(r.width, c.expected[i].width, 0.01f);
            EXPECT_NEAR(r.height, c.expected[i].height, 0.01f);
        }
        // The element that is out of the layout keeps its own place.
        EXPECT_NEAR(rectOf(*root.find("Holder/Free")).canvasRect().centre().x, 0, 0.01f);
        GameObject::destroy(&root);
        eng().frame();
    }
}

// The fitter takes its height from what the layout group needs: padding, the active rows and the
// gaps between them. The list starts with a height of 0, so any height measured here comes from
// the fitter.
TEST_F(UiTest, ContentSizeFitterGrowsAListWithItsRows) {
    GameObject& root = canvas(R"([{"name":"List","components":[{"type":"RectTransform","anchor":"top","size":[200,0]},
        {"type":"VerticalLayoutGroup","padding":[0,0,10,10],"spacing":4},{"type":"ContentSizeFitter","vertical":"preferred"}],
        "children":[{"name":"Row","components":[{"type":"RectTransform","size":[200,50]}]}]}])");
    GameObject& list = *root.find("List");
    UiSystem::get().layout();
    // One row has no gap: 10 + 50 + 10.
    EXPECT_FLOAT_EQ(rectOf(list).size().y, 70);
    for (int i = 0; i < 3; ++i) Templates::copy(*list.find("Row"), &list);
    UiSystem::get().layout();
    EXPECT_FLOAT_EQ(rectOf(list).size().y, 10 + 4 * 50 + 3 * 4 + 10);
    // The list is anchored at the top: it grows downwards.
    EXPECT_FLOAT_EQ(rectOf(list).canvasRect().yMax(), 360);
    // A row switched off must take its spacing with it, so the height falls by 54, from 232 to
    // 178.
    list.child(0)->setActive(false);
    UiSystem::get().layout();
    EXPECT_FLOAT_EQ(rectOf(list).size().y, 10 + 3 * 50 + 2 * 4 + 10);
}

// Canvases without a layout group or a fitter are not laid out at all, so whatever brings
// one into a canvas after it was last laid out must make the next layout run it.
struct LayoutArrivesCase {
    const char* name;
    const char* children;                                  // the canvas' children
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they work
    // on comes in through the two parameters.
    void (*change)(GameObject& canvas, GameObject& loose);  // `loose` stands outside any canvas
    const char* element;                                   // ends up in the column's top-left corner
};

// In each case the column is 300x300 in the middle of the canvas and its child is 80x40. With no
// padding the child's corner is at (-150, 150), so its rectangle starts at x -150 and y 150 - 40 =
// 110.
const LayoutArrivesCase kLayoutArrivesCases[] = {
    {"a layout group added to an element",
     R"([{"name":"Holder","components":[{"type":"RectTransform","size":[300,300]}],
         "children":[{"name":"A","components":[{"type":"RectTransform","size":[80,40]}]}]}])",
     [](GameObject& c, GameObject&) { c.find("Holder")->addComponent<VerticalLayoutGroup>(); }, "Holder/A"},
    {"an element with a layout group moved under the canvas", "[]", [](GameObject& c, GameObject& loose) { loose.setParent(&c); },
     "Loose/B"},
    {"an element with a layout group switched on",
     R"([{"name":"Off","active":false,"components":[{"type":"RectTransform","size":[300,300]},{"type":"VerticalLayoutGroup"}],
         "children":[{"name":"C","components":[{"type":"RectTransform","size":[80,40]}]}]}])",
     [](GameObject& c, GameObject&) { c.find("Off")->setActive(true); }, "Off/C"},
};

TEST_F(UiTest, LayoutThatArrivesInACanvasIsLaidOut) {
    for (const LayoutArrivesCase& c : kLayoutArrivesCases) {
        SCOPED_TRACE(c.name);
        GameObject& root = canvas(c.children);
        GameObject& loose = Templates::fromDescription(Json::parse(R"({"name":"Loose","components":[
            {"type":"RectTransform","size":[300,300]},{"type":"VerticalLayoutGroup"}],
            "children":[{"name":"B","components":[{"type":"RectTransform","size":[80,40]}]}]})"));
        // This first pass is needed: it lays the canvas out while no active layout group is in it.
        // Without it the change would come before any layout, and the test would not show that a
        // later arrival is noticed.
        UiSystem::get().layout();
        c.change(root, loose);
        UiSystem::get().layout();
        // Looked up from the canvas' root, so for the moved element this also proves that it now
        // hangs under the canvas.
        GameObject* element = root.find(c.element);
        ASSERT_NE(element, nullptr);
        const UiRect r = rectOf(*element).canvasRect();
        EXPECT_NEAR(r.x, -150, 0.01f);
        EXPECT_NEAR(r.y, 110, 0.01f);
        GameObject::destroy(&root);
        GameObject::destroy(&loose);
        eng().frame();
    }
}

struct WrapCase {
    const char* name;
    const char* text;
    // For example "one two" is 6 x 10 + 6 = 66 px and adding " three" makes 122, too much for 100,
    // while "three four" is 96 and fits.
    float width;  // pixels; with the approximate metrics a letter is 10 px, a space 6 px at size 20
    bool wrap;
    std::vector<std::string> lines;
};

// The space at which a line breaks belongs to neither line, and an empty line is kept as an empty
// string. In the Polish case "gęślą jaźń" is 96 px by letters; counted by bytes it would be 146
// and break once more at 110.
const WrapCase kWrapCases[] = {
    {"fits on one line", "Gold 800", 200, true, {"Gold 800"}},
    {"breaks between words", "one two three four", 100, true, {"one two", "three four"}},
    {"a word longer than the line is cut", "abcdefghijkl xy", 60, true, {"abcdef", "ghijkl", "xy"}},
    {"line breaks are kept", "Yes\n\nNo", 200, true, {"Yes", "", "No"}},
    {"not wrapped", "one two three four", 50, false, {"one two three four"}},
    {"Polish and German letters count once", "Zażółć gęślą jaźń", 110, true, {"Zażółć", "gęślą jaźń"}},
    {"German", "Schließen Größe", 100, true, {"Schließen", "Größe"}},
};

TEST_F(UiTest, TextWrapsAtWordsToItsWidth) {
    GameObject& root = canvas(R"([{"name":"L","components":[{"type":"RectTransform"},{"type":"Text"}]}])");
    Text& t = *root.find("L")->getComponent<Text>();
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.name);
        t.wrap = c.wrap;
        t.setText(c.text);
        std::vector<std::string> got;
        // Start and length are used as a byte range of the whole text, since substr counts bytes.
        // A range counted in letters would cut the Polish and German lines in the wrong place.
        for (const Text::Line& l : t.lines(c.width, 20)) got.push_back(t.text().substr(l.start, l.length));
        EXPECT_EQ(got, c.lines);
    }
}

// The label is 200x100 in the middle of a 1280x720 screen, so it covers x 540 to 740 and y 310 to
// 410. Aligned to the upper right, the line's rectangle must touch 740 and 410, and at size 20 it
// is 24 px tall.
TEST_F(UiTest, TextDrawsAlignedLinesAndShrinksToFitWithBestFit) {
    GameObject& root = canvas(R"([{"name":"L","components":[{"type":"RectTransform","size":[200,100]},
        {"type":"Text","text":"one two three","fontSize":20,"alignment":"upper-right"}]}])");
    const UiDrawList& list = UiSystem::get().rebuildDrawList();
    ASSERT_EQ(list.size(), 1u);  // "one two three" is 116 px wide: one line
    const UiTextRun& run = list[0].text;
    EXPECT_EQ(run.text, "one two three");
    EXPECT_FLOAT_EQ(run.rect.xMax(), 740);
    EXPECT_FLOAT_EQ(run.rect.yMax(), 410);
    EXPECT_FLOAT_EQ(run.rect.height, 24);
    EXPECT_EQ(run.align, TextAlign::Right);

    Text& t = *root.find("L")->getComponent<Text>();
    t.setText("a much longer label that needs several lines to be shown at all");
    // Far too big for the box: at 40 a line is 48 px tall, so two fit, yet the 51 letters alone
    // need 1020 px against two widths of 200.
    t.fontSize = 40;
    t.bestFit = true;
    UiSystem::get().rebuildDrawList();
    EXPECT_LT(t.shownFontSize(), 40);
    EXPECT_GE(t.shownFontSize(), t.bestFitMinSize);
    // Every line drawn lies inside the label's rectangle.
    const UiDrawList& fitted = UiSystem::get().rebuildDrawList();
    for (const auto& cmd : fitted.commands()) {
        EXPECT_GE(cmd.text.rect.x, 540 - 0.01f);
        EXPECT_LE(cmd.text.rect.xMax(), 740 + 0.01f);
        EXPECT_GE(cmd.text.rect.y, 310 - 0.01f);
    }
}

struct BestFitCase {
    const char* name;
    const char* text;
    float width, height;  // the label's box; a letter is half the font size wide, a line 1.2 sizes tall
    bool bestFit;
    std::vector<std::string> lines;
    // The largest size that works. "Wyposażenie" has 11 letters, 99 px at size 18 but 104.5 at 19.
    // "Schließen" cut in two fits at 16, five letters being 40 px; at 17 only four fit a line, and
    // three lines are 61.2 px tall in a box of 60.
    float shownSize;
    bool cut, tooTall;  // what the label's fit tells: a word cut, lines taller than the box
};

// Font size 24, best fit down to 10.
const BestFitCase kBestFitCases[] = {
    // Cut in two, "Wyposaże" / "nie" would fit two lines at 24; whole it needs 18.
    {"a long word shrinks rather than being cut", "Wyposażenie", 100, 60, true, {"Wyposażenie"}, 18, false, false},
    {"two words wrap between them at full size", "Zamknij okno", 100, 60, true, {"Zamknij", "okno"}, 24, false, false},
    // 45 px wide even at 10: cut, at the largest size whose pieces fit.
    {"a word too long at the smallest size is cut", "Schließen", 40, 60, true, {"Schli", "eßen"}, 16, true, false},
    {"without best fit a long word is cut at its size", "Wyposażenie", 100, 60, false, {"Wyposaże", "nie"}, 24, true, false},
    {"without best fit three lines run out of a box for two", "one two six", 40, 60, false, {"one", "two", "six"}, 24, false,
     true},
};

TEST_F(UiTest, BestFitShrinksTheTextBeforeCuttingAWord) {
    for (const BestFitCase& c : kBestFitCases) {
        SCOPED_TRACE(c.name);
        const std::string json = R"([{"name":"L","components":[{"type":"RectTransform","size":[)" + std::to_string(c.width) + "," +
                                 std::to_string(c.height) + R"(]},{"type":"Text","fontSize":24,"bestFitMinSize":10}]}])";
        GameObject& root = canvas(json.c_str());
        Text& t = *root.find("L")->getComponent<Text>();
        t.setText(c.text);
        t.bestFit = c.bestFit;
        std::vector<std::string> drawn;
        // The label is the only thing on the canvas, so each command is one drawn line, in reading
        // order.
        for (const auto& cmd : UiSystem::get().rebuildDrawList().commands()) drawn.push_back(cmd.text.text);
        EXPECT_EQ(drawn, c.lines);
        EXPECT_FLOAT_EQ(t.shownFontSize(), c.shownSize);
        // fit() must agree with what was just drawn, in size and number of lines, so that a caller
        // can rely on it to judge a label.
        const Text::Fit fit = t.fit();
        EXPECT_FLOAT_EQ(fit.fontSize, c.shownSize);
        EXPECT_EQ(fit.lines, c.lines.size());
        EXPECT_EQ(fit.cutsWord, c.cut);
        EXPECT_EQ(fit.tooTall, c.tooTall);
        EXPECT_FALSE(fit.tooWide);
        // tooWide is false in every case, as an overlong word is cut instead of running out
        // sideways, so only the other two flags decide fits().
        EXPECT_EQ(fit.fits(), !c.cut && !c.tooTall);
        GameObject::destroy(&root);
        eng().frame();
    }
}

}  // namespace
