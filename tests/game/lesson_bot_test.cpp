// The lesson bot against a small stand-in for the lesson's panel: it presses OK first, taps at
// a still arrow's tip when the control there can be used and not when it cannot or lies under
// a blocker, drags along an
// arrow that goes again and again from the goods to their place, and gives up after 30 s of
// nothing changing, naming what the arrow points at. The arrow's motion alone is told from
// positions frame by frame.
#include "game/startup/lessonbot/LessonBot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/lessonbot/ArrowMotion.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/UiFixture.h"

namespace game {
namespace {

using engine::Vec2;
using lessonbot::ArrowMotion;

TEST(LessonBotArrowMotion, AStillArrowIsATapAndAnArrowGoingAgainAndAgainIsADrag) {
    struct Case {
        const char* what;
        std::vector<Vec2> tips;  // one a frame
        bool still;
        bool drag;
        Vec2 from, to;
    };
    // At one point for `frames` frames (the first of them the arrival).
    auto still = [](Vec2 at, int frames) { return std::vector<Vec2>(static_cast<std::size_t>(frames), at); };
    // Goes from `a` to `b` in `frames` frames (the first at `a`, the last one step before `b`).
    auto pass = [](Vec2 a, Vec2 b, int frames) {
        std::vector<Vec2> out;
        for (int i = 0; i < frames; ++i) out.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(frames)));
        return out;
    };
    auto join = [](std::vector<std::vector<Vec2>> parts) {
        std::vector<Vec2> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Vec2 a{600, 400}, b{200, 400};
    const Vec2 lastBeforeB = a + (b - a) * (179.0f / 180.0f);
    const Vec2 near{a.x - 60, a.y};  // a short drag, shown slowly on a small screen: a third of a pixel a frame
    const Vec2 lastBeforeNear = a + (near - a) * (179.0f / 180.0f);
    const std::vector<Case> cases = {
        {"standing still", still(a, 14), true, false, {}, {}},
        {"still for too short a time", still(a, 10), false, false, {}, {}},
        {"trembling within a pixel", join({still(a, 7), still(a + Vec2{0.6f, 0.4f}, 7)}), true, false, {}, {}},
        {"put somewhere else, then still", join({still(a, 14), still(b, 13)}), true, false, {}, {}},
        {"one pass and its jump back", join({pass(a, b, 180), pass(a, b, 10)}), false, false, {}, {}},
        {"a whole pass between two jumps", join({still(b, 1), pass(a, b, 180), pass(a, b, 10)}), false, true, a, lastBeforeB},
        {"moving slowly", pass(a, near, 180), false, false, {}, {}},
        {"a slow pass between two jumps", join({still(near, 1), pass(a, near, 180), pass(a, near, 10)}), false, true, a, lastBeforeNear},
        {"following a panel that slides in, then still", join({pass({500, 100}, a, 12), still(a, 13)}), true, false, {}, {}},
        {"a drag that then stands still", join({still(b, 1), pass(a, b, 180), pass(a, b, 10), still(a, 13)}), true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArrowMotion motion;
        for (Vec2 tip : c.tips) motion.See(tip);
        EXPECT_EQ(motion.Still(), c.still);
        Vec2 from, to;
        ASSERT_EQ(motion.Drag(from, to), c.drag);
        if (c.drag) {
            EXPECT_NEAR((from - c.from).length(), 0, 0.01f);
            EXPECT_NEAR((to - c.to).length(), 0, 0.01f);
        }
        motion.Reset();
        EXPECT_FALSE(motion.Still());
    }
}

// Records a drag that starts on it, and where it was dropped.
class Goods : public engine::Component, public engine::ui::BeginDragHandler, public engine::ui::DragHandler, public engine::ui::EndDragHandler {
public:
    void onBeginDrag(engine::ui::PointerEventData&) override { ++begun; }
    void onDrag(engine::ui::PointerEventData&) override {}
    void onEndDrag(engine::ui::PointerEventData&) override {}
    int begun = 0;
};
class Place : public engine::Component, public engine::ui::DropHandler {
public:
    void onDrop(engine::ui::PointerEventData& e) override { dropped = e.dragged.get() ? e.dragged.get()->name() : "?"; }
    std::string dropped;
};

// Moves the arrow as the lesson shows a drag: from the centre of one element to another's in
// three seconds, then back to the start, again and again.
class ShowDrag : public engine::Component {
public:
    engine::ui::RectTransform* arrow = nullptr;
    Vec2 from, to;
    void update() override {
        t += engine::Time::unscaledDeltaTime();
        if (t >= 3) t = 0;
        arrow->anchoredPosition = from + (to - from) * (t / 3);
    }
    float t = 0;
};

class LessonBotTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The interface: two buttons, goods and their place, and the lesson's panel on top.
        const engine::Json d = engine::Json::parse(R"({"name":"CanvasInterface","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":[
          {"name":"Left","components":[{"type":"RectTransform","size":[200,80],"position":[-300,0]},{"type":"Image"},{"type":"Button"}]},
          {"name":"Right","components":[{"type":"RectTransform","size":[200,80],"position":[300,0]},{"type":"Image"},{"type":"Button"}]},
          {"name":"Goods","components":[{"type":"RectTransform","size":[80,80],"position":[-300,-200]},{"type":"Image"}]},
          {"name":"Place","components":[{"type":"RectTransform","size":[120,120],"position":[300,-200]},{"type":"Image"}]},
          {"name":"Cover","active":false,"components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image"}]},
          {"name":"PanelTutorial","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
            {"name":"Window","active":false,"components":[{"type":"RectTransform","size":[600,210],"position":[0,200]},{"type":"Image"}],"children":[
              {"name":"Info","components":[{"type":"RectTransform","size":[500,100]},{"type":"Text","text":""}]},
              {"name":"Ok","components":[{"type":"RectTransform","size":[170,60],"position":[200,-70]},{"type":"Image"},{"type":"Button"}]}]},
            {"name":"Arrow","active":false,"components":[{"type":"RectTransform","size":[72,72],"pivot":[0.5,0]},{"type":"Image","raycastTarget":false}],"children":[
              {"name":"Tip","components":[{"type":"RectTransform","size":[0,0],"anchorMin":[0.5,0],"anchorMax":[0.5,0]}]}]}]}]})");
        engine::Templates::fromDescription(d);
        for (const char* name : {"Left", "Right", "PanelTutorial/Window/Ok"})
            find(name)->getComponent<engine::ui::Button>()->onClick.add([this, name] { clicks.push_back(name); });
        goods = &find("Goods")->addComponent<Goods>();
        place = &find("Place")->addComponent<Place>();
        engine::GameObject::create("LessonBot").addComponent<LessonBot>();
    }

    engine::GameObject* find(const std::string& path) { return eng().scenes().find("CanvasInterface/" + path); }
    // The arrow's tip at a point of the reference canvas (its centre is the origin).
    void arrowAt(Vec2 at) {
        find("PanelTutorial/Arrow")->setActive(true);
        engine::ui::rectOf(*find("PanelTutorial/Arrow")).anchoredPosition = at;
    }
    void say(const char* text) {
        find("PanelTutorial/Window")->setActive(true);
        find("PanelTutorial/Window/Info")->getComponent<engine::ui::Text>()->setText(text);
    }
    void usable(const char* name, bool state) { find(name)->getComponent<engine::ui::Button>()->setInteractable(state); }
    void seconds(float s) { eng().frames(static_cast<int>(s * 60)); }

    std::vector<std::string> clicks;
    Goods* goods = nullptr;
    Place* place = nullptr;
};

TEST_F(LessonBotTest, OkComesFirstAndANewTextIsReadBeforeIt) {
    arrowAt({-300, 20});  // inside Left, which can be used too
    say("Welcome");
    eng().frames(12);
    EXPECT_TRUE(clicks.empty());  // reading
    seconds(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"PanelTutorial/Window/Ok"});
    usable("PanelTutorial/Window/Ok", false);  // the lesson now waits for Left
    seconds(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"PanelTutorial/Window/Ok", "Left"}));
}

TEST_F(LessonBotTest, ItTapsAtAStillArrowOnlyWhereTheControlCanBeUsedAndOnlyOnceWhileNothingAnswers) {
    usable("Left", false);
    arrowAt({-300, 20});
    seconds(3);
    EXPECT_TRUE(clicks.empty());
    arrowAt({300, 20});  // on Right, which can be used, but covered by a blocker for now
    find("Cover")->setActive(true);
    seconds(3);
    EXPECT_TRUE(clicks.empty());
    find("Cover")->setActive(false);
    seconds(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"});
    seconds(1.5f);  // Right changed nothing: tried again two seconds after the first tap
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Right"}));
}

TEST_F(LessonBotTest, AnArrowGoingFromTheGoodsToTheirPlaceAgainAndAgainIsDragged) {
    arrowAt({-300, -200});
    ShowDrag& show = find("PanelTutorial")->addComponent<ShowDrag>();
    show.arrow = &engine::ui::rectOf(*find("PanelTutorial/Arrow"));
    show.from = {-300, -200};
    show.to = {300, -200};
    seconds(8);  // a pass is seen whole between two jumps, then dragged
    EXPECT_EQ(goods->begun, 1);
    EXPECT_EQ(place->dropped, "Goods");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(LessonBotTest, AfterThirtySecondsOfNothingChangingItGivesUpNamingWhatTheArrowPointsAt) {
    usable("Left", false);
    arrowAt({-300, 20});
    testing_support::LogCapture log;
    seconds(29);
    EXPECT_EQ(LessonBot::ExitStatus(), -1);
    EXPECT_FALSE(eng().quitRequested());
    seconds(2);
    EXPECT_EQ(LessonBot::ExitStatus(), 1);
    EXPECT_TRUE(eng().quitRequested());
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.count("Lesson bot: stuck before the lesson's first step"), 1);
    EXPECT_EQ(log.count("the arrow's tip at (340, 380) points at CanvasInterface/Left, which cannot be used"), 1);
}

}  // namespace
}  // namespace game
