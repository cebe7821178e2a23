#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace engine::ui;
using enginetest::UiTest;

namespace {

// Two overlapping buttons, a label that does not take touches, a masked list whose second
// row lies outside the mask, and a faded-out group that lets touches through.
const char* kScene = R"([
  {"name":"Back","components":[{"type":"RectTransform","size":[400,400]},{"type":"Image"},{"type":"Button"}]},
  {"name":"Front","components":[{"type":"RectTransform","size":[100,100],"position":[100,0]},{"type":"Image"},{"type":"Button"}],
   "children":[{"name":"Label","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Text","text":"Go"}]}]},
  {"name":"Ghost","components":[{"type":"RectTransform","size":[100,100],"position":[-100,0]},{"type":"CanvasGroup","blocksRaycasts":false},{"type":"Image"}]},
  {"name":"List","components":[{"type":"RectTransform","size":[100,100],"position":[500,0]},{"type":"Image"},{"type":"Mask"}],
   "children":[{"name":"Row","components":[{"type":"RectTransform","size":[100,100],"position":[0,-150]},{"type":"Image"}]}]}
])";

struct HitCase {
    const char* name;
    Vec2 point;  // canvas units from the centre
    std::vector<std::string> expected;  // names, topmost first
};

const HitCase kHitCases[] = {
    {"front button over the back one", {100, 0}, {"Front", "Back"}},
    {"a label does not take touches", {110, 10}, {"Front", "Back"}},
    {"back button alone", {0, 150}, {"Back"}},
    {"a group that lets touches through", {-100, 0}, {"Back"}},
    {"a row outside its mask is not hit", {500, -150}, {}},
    {"inside the mask", {500, 0}, {"List"}},
    {"empty screen", {-600, 300}, {}},
};

TEST_F(UiTest, RaycastListsEveryElementUnderThePointTopmostFirst) {
    canvas(kScene);
    UiSystem& ui = UiSystem::get();
    for (const HitCase& c : kHitCases) {
        SCOPED_TRACE(c.name);
        const auto& hits = ui.raycast({640 + c.point.x, 360 + c.point.y});
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.object->name());
        EXPECT_EQ(names, c.expected);
        EXPECT_EQ(ui.isOver({640 + c.point.x, 360 + c.point.y}), !c.expected.empty());
    }
}

TEST_F(UiTest, ClickReachesOnlyTheTopmostButtonAndOnlyWhenReleasedOverIt) {
    canvas(kScene);
    int front = 0, back = 0;
    eng().scenes().find("Canvas/Front")->getComponent<Button>()->onClick.add([&] { ++front; });
    eng().scenes().find("Canvas/Back")->getComponent<Button>()->onClick.add([&] { ++back; });
    ScriptedInput input;
    EXPECT_TRUE(input.tap("Canvas/Front/Label"));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // Pressed on the front button, released outside it: no click at all.
    input.press({740, 360});
    input.hold(1);
    input.moveTo({640, 500});
    input.hold(1);
    input.release();
    input.hold(1);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    // A button that cannot be used takes the press but does nothing.
    eng().scenes().find("Canvas/Front")->getComponent<Button>()->setInteractable(false);
    input.tap({740, 360});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(UiTest, PressAndReleaseInOneFrameIsAClick) {
    canvas(kScene);
    int clicks = 0;
    eng().scenes().find("Canvas/Front")->getComponent<Button>()->onClick.add([&] { ++clicks; });
    InputSystem& in = InputSystem::get();
    UiSystem::get();
    in.pointerDown({740, 360});
    in.pointerUp({740, 360});
    eng().frame();
    EXPECT_TRUE(in.pointer().down);
    EXPECT_TRUE(in.pointer().up);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ClickActionsCanBeAddedRemovedAndReplaced) {
    canvas(kScene);
    Button& b = *eng().scenes().find("Canvas/Front")->getComponent<Button>();
    std::string log;
    const int a = b.onClick.add([&] { log += "a"; });
    b.onClick.add([&] { log += "b"; });
    b.click();
    b.onClick.remove(a);
    b.click();
    b.onClick.replace([&] { log += "c"; });
    b.click();
    EXPECT_EQ(log, "abbc");
    // An action that replaces the actions while they run: the old ones finish this run only.
    b.onClick.replace([&] {
        log += "r";
        b.onClick.replace([&] { log += "n"; });
    });
    b.click();
    b.click();
    EXPECT_EQ(log, "abbcrn");
}

}  // namespace

namespace {

// A goods slot: it can be dragged, and goods can be dropped on it.
class Slot : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler, public DropHandler {
public:
    std::string* log = nullptr;
    void onBeginDrag(PointerEventData&) override { *log += "begin:" + gameObject().name() + " "; }
    void onDrag(PointerEventData& e) override {
        if (e.hovered) lastHovered = e.hovered->name();
    }
    void onEndDrag(PointerEventData&) override { *log += "end:" + gameObject().name() + " "; }
    void onDrop(PointerEventData& e) override { *log += "drop:" + e.dragged->name() + "->" + gameObject().name() + " "; }
    std::string lastHovered;
};

class Watcher : public Component, public DeselectHandler {
public:
    int deselected = 0;
    void onDeselect() override { ++deselected; }
};

TEST_F(UiTest, ADragEndsWithADropOnTheElementUnderThePointer) {
    canvas(R"([
      {"name":"From","components":[{"type":"RectTransform","size":[100,100],"position":[-200,0]},{"type":"Image"}]},
      {"name":"To","components":[{"type":"RectTransform","size":[100,100],"position":[200,0]},{"type":"Image"}],
       "children":[{"name":"Icon","components":[{"type":"RectTransform","size":[50,50]},{"type":"Image"}]}]}])");
    std::string log;
    Slot& from = eng().scenes().find("Canvas/From")->addComponent<Slot>();
    eng().scenes().find("Canvas/To")->addComponent<Slot>().log = &log;
    from.log = &log;
    ScriptedInput input;
    input.drag({440, 360}, {840, 360}, 8);
    // The drop reaches the slot even when its icon is what lies under the pointer.
    EXPECT_EQ(log, "begin:From drop:From->To end:From ");
    EXPECT_EQ(from.lastHovered, "Icon");
    // A short press is no drag at all.
    log.clear();
    input.drag({440, 360}, {443, 360}, 2);
    EXPECT_EQ(log, "");
}

TEST_F(UiTest, PressingAControlSelectsItAndPressingElsewhereDeselectsIt) {
    canvas(kScene);
    GameObject* front = eng().scenes().find("Canvas/Front");
    Watcher& w = front->addComponent<Watcher>();
    UiSystem& ui = UiSystem::get();
    ScriptedInput input;
    EXPECT_EQ(ui.currentSelected(), nullptr);
    input.tap({740, 360});
    EXPECT_EQ(ui.currentSelected(), front);
    input.tap({-600 + 640, 300 + 360});  // empty screen
    EXPECT_EQ(ui.currentSelected(), nullptr);
    EXPECT_EQ(w.deselected, 1);
    // A control that cannot be used is not selected.
    front->getComponent<Button>()->setInteractable(false);
    input.tap({740, 360});
    EXPECT_EQ(ui.currentSelected(), nullptr);
}

}  // namespace
