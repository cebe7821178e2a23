// Play scripts: the parser's reading of every command and its one-line complaints, what
// paths find and what counts as shown, the player's timing against a small interface,
// and a recording that replays the same pointer state frame for frame.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/interaction/InputRecorder.h"
#include "engine/interaction/PointerTaps.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/interaction/PlayScript.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/interaction/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/UiFixture.h"

namespace enginetest {
namespace {

using engine::script::Check;
using engine::script::Command;
using engine::script::Script;
using engine::script::Verb;

// Parses a script that must be valid. The EXPECT records a parse error but does not stop the test,
// so a caller that goes on to index commands needs its own size check or a text known to hold one.
// The name t.play is what complaints about the text start with.
Script parsed(const std::string& text) {
    Script s;
    std::string error;
    EXPECT_TRUE(engine::script::parse(text, "t.play", s, error)) << error;
    return s;
}

// One script holds each form the parser must accept. Its first line starts with a byte order mark
// and ends in CRLF, and its seed must still be read. The last comment has a colon like a header
// but no known name, so it must pass as an ordinary comment.
TEST(PlayScriptParse, ReadsEveryCommandWithItsWords) {
    const Script s = parsed(
        "\xEF\xBB\xBF# seed: 42\r\n"
        "# size: 800x600\n"
        "# data: saves/rich\n"
        "\n"
        "tap CanvasInterface/Panel/Content/#0   # the first row\n"
        "tap 10 20.5 3\n"
        "double-tap \"Main Camera\"\n"
        "drag 1 2 3 4\n"
        "drag A B 7\n"
        "wheel -2 100 200\n"
        "key back\n"
        "wait 1.5\n"
        "frames 0\n"
        "await scene City 30\n"
        "expect text A/B \"Say \\\"yes\\\"\"\n"
        "every 0.5 until shown //Loot 40: tap //Skill1\n"
        "# a comment: not a header\n"
        "release\n");
    // Headers, comments and the blank line make no commands. The indexes below run from 0 to 12,
    // so a wrong count has to end the test here.
    ASSERT_EQ(s.commands.size(), 13u);
    EXPECT_EQ(s.seed, 42u);
    ASSERT_TRUE(s.size);
    EXPECT_EQ(s.size->first, 800);
    EXPECT_EQ(s.data, "saves/rich");

    const Command& tapRow = s.commands[0];
    EXPECT_EQ(tapRow.line, 5);
    // A # inside a word belongs to the path, here as a child index, while the # after the spaces
    // starts a comment that is dropped.
    EXPECT_EQ(tapRow.target.path, "CanvasInterface/Panel/Content/#0");
    EXPECT_EQ(tapRow.frames, 1);
    const Command& tapPoint = s.commands[1];
    // Two numbers make a point, and a third one is the frames to hold: 10 20.5 3 is the point (10,
    // 20.5) held for 3 frames.
    EXPECT_TRUE(tapPoint.target.isPoint);
    EXPECT_EQ(tapPoint.target.point.y, 20.5f);
    EXPECT_EQ(tapPoint.frames, 3);
    EXPECT_EQ(s.commands[2].target.path, "Main Camera");
    EXPECT_EQ(s.commands[3].frames, 10) << "a drag takes ten frames unless told";
    EXPECT_EQ(s.commands[3].to.point.x, 3.0f);
    EXPECT_EQ(s.commands[4].to.path, "B");
    // After two paths a single number is the frame count, whereas the four numbers of the drag
    // before it are two points and leave the count at its default.
    EXPECT_EQ(s.commands[4].frames, 7);
    EXPECT_EQ(s.commands[5].steps, -2.0f);
    EXPECT_TRUE(s.commands[5].hasTarget);
    EXPECT_EQ(s.commands[7].seconds, 1.5);
    EXPECT_EQ(s.commands[9].check, Check::Scene);
    EXPECT_EQ(s.commands[9].timeout, 30.0);
    EXPECT_EQ(s.commands[10].text, "Say \"yes\"");
    const Command& every = s.commands[11];
    EXPECT_EQ(every.verb, Verb::Every);
    // The condition's path and time limit are stored in the every command itself. The command to
    // repeat hangs below it in then, with a target of its own.
    EXPECT_EQ(every.target.path, "//Loot");
    EXPECT_EQ(every.timeout, 40.0);
    ASSERT_TRUE(every.then);
    EXPECT_EQ(every.then->verb, Verb::Tap);
    EXPECT_EQ(every.then->target.path, "//Skill1");
    EXPECT_FALSE(s.commands[12].hasTarget);
}

// Each text must be refused with a complaint that names the file, the line and mostly the command.
// The table may hold just a part of the complaint, because the check looks for it anywhere in the
// error. The problem need not be on the first line: in the first case, wait 1 is fine and jump 3
// is reported as t.play:2.
TEST(PlayScriptParse, NamesTheLineAndTheProblem) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3", "t.play:2: unknown command 'jump'"},
        {"tap", "t.play:1: tap: expected an element path or a point X Y"},
        {"tap 5", "t.play:1: tap: a point needs two numbers"},
        {"tap A 0", "t.play:1: tap: expected frames to hold (a whole number of 1 or more)"},
        {"tap A B", "t.play:1: tap: expected frames to hold"},
        {"drag A", "t.play:1: drag: expected an element path or a point"},
        {"wait -1", "t.play:1: wait: expected a time in seconds"},
        {"wait soon", "t.play:1: wait: expected a time in seconds"},
        {"frames 1.5", "t.play:1: frames: expected a frame count"},
        {"await shown", "t.play:1: await: expected an element path"},
        {"await shown 10 20", "t.play:1: await: shown and hidden take an element path, not a point"},
        {"expect text A", "t.play:1: expect: expected the text in double quotes"},
        {"expect visible A", "t.play:1: expect: expected shown, hidden, text or scene, not 'visible'"},
        {"expect shown A B", "t.play:1: expect: unexpected 'B' at the end of the command"},
        {"wheel up", "t.play:1: wheel: expected the wheel steps"},
        {"wheel 1 Panel", "t.play:1: wheel: wheel takes a point X Y, not a path"},
        {"key f12", "t.play:1: key: unknown key 'f12' (known: back, escape, f11, enter, space, a to z, 0 to 9)"},
        {"key I", "t.play:1: key: unknown key 'I'"},
        {"key ii", "t.play:1: key: unknown key 'ii'"},
        {"every 1 until shown A tap B", "t.play:1: every: every needs ': COMMAND'"},
        {"every 0 until shown A: tap B", "t.play:1: every: every needs an interval of more than 0 seconds"},
        {"every 1 while shown A: tap B", "t.play:1: every: expected 'until', not 'while'"},
        {"every 1 until shown A:", "t.play:1: every: every needs a command after ':'"},
        {"every 1 until shown A: every 1 until shown B: tap C", "every cannot repeat another every"},
        {"every 1 until shown A: jump", "t.play:1: every: unknown command 'jump'"},
        {"expect text A \"open", "t.play:1: a quoted word has no closing quote"},
        {"# seed: many", "t.play:1: '# seed:' needs a whole number"},
        {"# size: 20x20", "t.play:1: '# size:' needs WIDTHxHEIGHT"},
        {"wait 1\n# data: saves", "t.play:2: '# data:' must come before the first command"},
        {"wait 1e300", "t.play:1: wait: expected a time in seconds (a number from 0 to 1000000)"},
        {"\"tap\" A", "t.play:1: unknown command \"tap\""},
    };
    for (const Case& c : cases) {
        Script s;
        std::string error;
        EXPECT_FALSE(engine::script::parse(c.text, "t.play", s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  gave: " << error;
    }
}

// What the engine writes into a script must parse back to the very same value. The floats are
// compared exactly, so 1/3 needs enough digits to name that one float, and a negative number must
// still be taken as a coordinate.
TEST(PlayScriptParse, NumbersAndWordsWrittenForScriptsReadBack) {
    for (float v : {0.0f, 640.0f, 12.5f, 1.0f / 3.0f, 719.99f, -3.25f}) {
        const Script s = parsed("tap " + engine::script::formatNumber(v) + " 1");
        EXPECT_EQ(s.commands[0].target.point.x, v);
    }
    // These words hold the characters that mean something to the parser: a space ends a bare word,
    // a # at its start begins a comment, and quotes and backslashes have to be escaped.
    for (const char* word : {"Plain/Path", "Main Camera", "#0", "say \"hi\"", "back\\slash"}) {
        const Script s = parsed("expect text A " + engine::script::quoteWord(word));
        EXPECT_EQ(s.commands[0].text, word);
    }
}

// A small interface: a button that counts its clicks, a hidden panel, a faded group.
class PlayScriptUiTest : public UiTest {
protected:
    // The tests compute with this layout. The button is 100 by 60 and sits 200 left of the centre,
    // so it covers x from 390 to 490 on the screen. Close is itself active under an inactive
    // parent, and Faded has two children named Row, which an index alone can tell apart.
    void SetUp() override {
        UiTest::SetUp();
        canvas(R"([
            {"name": "Button", "components": [{"type": "RectTransform", "position": [-200, 0], "size": [100, 60]},
                                               {"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]},
            {"name": "Panel", "active": false, "components": [{"type": "RectTransform"}],
             "children": [{"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
            {"name": "Faded", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0}],
             "children": [{"name": "Row"}, {"name": "Row"}, {"name": "Deep", "children": [{"name": "Leaf"}]}]}
        ])");
        button = eng().scenes().find("Canvas/Button")->getComponent<engine::ui::Button>();
        // This listener is added first and therefore counts a click before a listener added by a
        // test looks at clicks.
        button->onClick.add([this] { ++clicks; });
    }
    // Plays a script to its end (or failure) and returns the failure line ("" when none).
    std::string play(const std::string& text, int maxFrames = 2000) {
        Script s;
        std::string error;
        // A parse error is returned like a failure of the run, so a test comparing with "" catches
        // both. In that case framesPlayed keeps the value of the previous run.
        if (!engine::script::parse(text, "ui.play", s, error)) return error;
        engine::script::ScriptPlayer player(std::move(s));
        // Nothing here steps the player by hand: while it exists, the engine's frames move it on.
        // The limit keeps a script that never finishes from hanging the test.
        for (int i = 0; i < maxFrames && player.running(); ++i) eng().frame();
        // Turns a script that is still running at the frame limit into a failure. After a script
        // that has finished, it leaves the failure line empty.
        player.runEnded(false);
        framesPlayed = player.frames();
        return player.failure();
    }

    engine::ui::Button* button = nullptr;
    int clicks = 0;
    long framesPlayed = 0;
    testing_support::LogCapture log;
};

TEST_F(PlayScriptUiTest, PathsFindChildrenByNameByIndexAndAnywhere) {
    using engine::script::findPath;
    // Indexes start at 0, so #1 is the second Row, which its name could not single out.
    EXPECT_EQ(findPath("Canvas/Faded/#1").object, eng().scenes().find("Canvas/Faded")->child(1));
    EXPECT_EQ(findPath("//Deep/Leaf").object, eng().scenes().find("Canvas/Faded/Deep/Leaf"));
    EXPECT_EQ(findPath("//Close").object, eng().scenes().find("Canvas/Panel/Close"));  // inactive ones too

    // A miss must say how far the path got and what was there instead. Faded has three children,
    // #0 to #2, so #3 is reported together with their names. A slash at the end asks for a child
    // with an empty name and is a miss as well.
    struct Case {
        const char* path;
        const char* problem;
    } misses[] = {
        {"Canvas/Faded/#3", "Canvas/Faded has no child '#3' (its children: Row, Row, Deep)"},
        {"Canvas/Faded/Deep/Leaf/More", "Canvas/Faded/Deep/Leaf has no child 'More' (its children: none)"},
        {"Canvas/Faded/#x", "Canvas/Faded has no child '#x'"},
        {"Canvs/Button", "no scene root is named 'Canvs' (roots: Canvas)"},
        {"//Nowhere/Leaf", "no object is named 'Nowhere' in the loaded scenes"},
        {"//Deep/Leaf/", "//Deep/Leaf has no child ''"},
    };
    for (const Case& c : misses) {
        const auto found = findPath(c.path);
        EXPECT_EQ(found.object, nullptr) << c.path;
        EXPECT_NE(found.problem.find(c.problem), std::string::npos) << c.path << "\n  gave: " << found.problem;
    }
}

// Whether an object is shown depends on everything above it, and the reason must name the ancestor
// at fault rather than the object asked about.
TEST_F(PlayScriptUiTest, ShownMeansActiveNotFadedOnASwitchedOnCanvas) {
    using engine::script::isShown;
    std::string why;
    EXPECT_TRUE(isShown(*eng().scenes().find("Canvas/Button")));
    EXPECT_FALSE(isShown(*eng().scenes().find("Canvas/Panel/Close"), &why));
    EXPECT_EQ(why, "Canvas/Panel is inactive");
    // Leaf has no canvas group of its own. The alpha of 0 on Faded, two levels up, is what hides
    // it.
    EXPECT_FALSE(isShown(*eng().scenes().find("Canvas/Faded/Deep/Leaf"), &why));
    EXPECT_EQ(why, "Canvas/Faded is faded out (its canvas group is transparent)");
    std::string text;
    EXPECT_TRUE(engine::script::shownText(*eng().scenes().find("Canvas/Button"), text));  // from its label
    EXPECT_EQ(text, "Go");
    EXPECT_FALSE(engine::script::shownText(*eng().scenes().find("Canvas/Faded"), text));

    // Only the canvas component is switched off and the objects stay active, so activity alone
    // would still call the button shown. This comes last because it hides the whole interface.
    eng().scenes().find("Canvas")->getComponent<engine::ui::Canvas>()->setEnabled(false);
    EXPECT_FALSE(isShown(*eng().scenes().find("Canvas/Button"), &why));
    EXPECT_EQ(why, "the canvas Canvas is switched off");
}

TEST_F(PlayScriptUiTest, TapsLetTheirFramesPassAndReachTheButton) {
    EXPECT_EQ(play("tap Canvas/Button\nexpect text Canvas/Button/Label Go\ntap 440 360 5\nframes 3"), "");
    EXPECT_EQ(clicks, 2);  // the point is the button's centre: (640 - 200, 360)
    // A tap lasts its held frames and one more for the release: 1 + 1 for the first and 5 + 1 for
    // the second. Then come the 3 idle frames, while the expect between them takes no frame.
    EXPECT_EQ(framesPlayed, 2 + 6 + 3);
    EXPECT_EQ(play("double-tap Canvas/Button"), "");
    EXPECT_EQ(clicks, 4);
    // A drag off the button is no click.
    EXPECT_EQ(play("drag Canvas/Button 900 100 4"), "");
    EXPECT_EQ(clicks, 4);
    // The drag takes a frame for the press, four for the moves and one for the release.
    EXPECT_EQ(framesPlayed, 4 + 2);
}

TEST_F(PlayScriptUiTest, AwaitAndEveryWaitForWhatTheGameDoes) {
    // Each click opens the panel a little later; every keeps tapping until it is open.
    button->onClick.add([this] {
        // The counting listener from SetUp has already run for this click, so the third click is
        // the one that opens the panel. In the other order a fourth tap would be needed.
        if (clicks == 3) eng().scenes().find("Canvas/Panel")->setActive(true);
    });
    EXPECT_EQ(play("every 0.5 until shown Canvas/Panel/Close 5: tap Canvas/Button\nexpect shown Canvas/Panel"), "");
    EXPECT_EQ(clicks, 3);
    // Three repeats of half a second; it stops on the frame the condition holds.
    EXPECT_EQ(framesPlayed, 30 + 30 + 2);

    // An await sees an object go away as hidden; it times out with what it found instead.
    engine::GameObject::destroy(eng().scenes().find("Canvas/Button/Label"));
    EXPECT_EQ(play("await hidden Canvas/Button/Label"), "");
    EXPECT_EQ(framesPlayed, 1);
    EXPECT_EQ(play("wait 0.25\nawait shown Canvas/Nothing 0.5"),
              "ui.play:2: await shown Canvas/Nothing 0.5: expected shown within 0.5 s, found none: Canvas has no child "
              "'Nothing' (its children: Button, Panel, Faded)");
    // The await's time limit starts with the await and not with the script: 0.25 s of waiting is
    // 15 frames, and the full 0.5 s after it is 30 more.
    EXPECT_EQ(framesPlayed, 15 + 30);
}

TEST_F(PlayScriptUiTest, StopsAtTheFirstProblemWithOneLine) {
    const std::string failure = play("tap Canvas/Button\ntap Canvas/Panel/Close\ntap Canvas/Button");
    // The complaint repeats the command as written after the file and line, then says what was
    // expected and what was found.
    EXPECT_EQ(failure,
              "ui.play:2: tap Canvas/Panel/Close: expected Canvas/Panel/Close shown, found it hidden (Canvas/Panel is inactive)");
    EXPECT_EQ(clicks, 1);  // nothing after the failing line ran
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    // A run that ends early names the line it was on.
    Script s = parsed("wait 10\ntap Canvas/Button");
    engine::script::ScriptPlayer player(std::move(s));
    // Five frames are far short of the 600 that ten seconds take, so the script is still on its
    // first line when the run ends.
    eng().frames(5);
    player.runEnded(false);
    EXPECT_EQ(player.failure(), "t.play:1: wait 10: the run ended before this line was done");
}

// Counts the taps that reach a scene object, standing in for the game components that receive
// them.
struct TapCount : engine::Component, engine::PointerTapReceiver {
    int taps = 0;
    void onPointerTap() override { ++taps; }
};

// A path may also lead to a scene object without any interface. The player then has to work out
// through the camera where the object shows, and it must refuse with a reason when there is no
// such place on the screen.
TEST_F(PlayScriptUiTest, SceneObjectsAreTappedWhereTheyShowOnTheScreen) {
    engine::GameObject& cam = make("Camera");
    // From 10 up and 10 back, pitched 45 degrees down, the camera looks straight at the origin.
    // The crate stands away from it, so a tap in the middle of the screen would not do.
    cam.transform().setPosition({0, 10, -10});
    cam.transform().setEulerAngles({45, 0, 0});
    cam.addComponent<engine::Camera>();
    // A crate away from the screen's centre, its collider above its feet.
    engine::GameObject& crate = make("Crate");
    crate.transform().setPosition({3, 0, 2});
    crate.addComponent<engine::BoxCollider>().center = {0, 1.5f, 0};
    auto& taps = crate.addComponent<TapCount>();
    // The camera looks along (0, -0.71, 0.71). This point lies (0, 0, -10) from it, which is a
    // depth of about -7, behind the camera.
    make("Behind").transform().setPosition({0, 10, -20});
    // Its depth is about 14, in front of the camera, but it lies 60 to the side and so falls
    // outside the picture.
    make("Aside").transform().setPosition({60, 0, 0});

    EXPECT_EQ(play("tap //Crate\ntap Crate"), "");
    EXPECT_EQ(taps.taps, 2);
    EXPECT_EQ(play("tap Behind"), "ui.play:1: tap Behind: expected Behind on the screen, found that the scene object is behind the camera");
    // Only the start of the complaint is compared, which leaves the pixel itself open.
    EXPECT_NE(play("tap Aside").find("expected Aside on the screen, found that its centre lies off the screen, at window pixel ("),
              std::string::npos);
    crate.setActive(false);
    EXPECT_EQ(play("tap Crate"), "ui.play:1: tap Crate: expected Crate shown, found it hidden (it is inactive)");
    // The refused tap must not have reached the crate either.
    EXPECT_EQ(taps.taps, 2);
}

// Pointer state the frames saw, to compare a run with its replay.
std::string latchedStates(engine::Engine& eng, int frames) {
    std::ostringstream out;
    for (int i = 0; i < frames; ++i) {
        // The state is read after the frame has run, so it is what that frame latched and not
        // input still waiting for the next one.
        eng.frame();
        const engine::PointerState& p = engine::InputSystem::get().pointer();
        out << p.down << p.held << p.up << p.backPressed << ' ' << p.position.x << ',' << p.position.y << ' '
            << p.delta.x << ',' << p.delta.y << " w" << p.wheel << " keys";
        // Writes the code of each key in the ASCII range that was pressed in this frame.
        for (int k = 0; k < 128; ++k)
            if (p.keyPressed(static_cast<char>(k))) out << ' ' << k;
        // One line per frame: the replay counts these line ends to learn how many frames to run.
        out << '\n';
    }
    return out.str();
}

// Feeds raw input to the engine while a recorder writes it down as a script, then plays that
// script in a new engine. The pointer states of both runs are written out as text and must match
// in every frame, idle ones included.
TEST_F(PlayScriptUiTest, ARecordingReplaysThePointerFrameForFrame) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.path() / "rec.play";
    auto& input = engine::InputSystem::get();
    std::string recorded;
    {
        engine::script::InputRecorder recorder(file, {"# recorded by the test"});
        ASSERT_TRUE(recorder.ok());
        std::ostringstream states;
        // All recorded frames go through this helper, so the states miss none of them.
        auto run = [&](int frames) { states << latchedStates(eng(), frames); };
        run(3);
        // A tap held three frames, after hovering (not kept: the press carries its point).
        input.pointerMove({100, 100});
        input.pointerDown({440, 360});
        run(3);
        input.pointerUp({440, 360});
        run(2);
        // A free-hand drag: uneven steps, two moves in one frame, a pause while held.
        input.pointerDown({600, 300});
        run(1);
        for (float x : {610.0f, 625.5f, 626.0f}) {
            input.pointerMove({x, 300 + x / 10});
            // The second move replaces the first within the frame, so the frame ends at (626.5,
            // 299). The next step goes back to x = 626, which no straight drag could reproduce.
            if (x == 625.5f) input.pointerMove({x + 1, 299});
            run(1);
        }
        run(4);
        // The release comes at a point the pointer was never moved to, so the recording must keep
        // the release's own position.
        input.pointerUp({700.25f, 310});
        run(1);
        // A straight drag, as a script would make one.
        input.pointerDown({100, 100});
        run(1);
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps, 50 across and 25 up or down each, let the recorder write the whole
            // gesture as one drag command.
            input.pointerMove(engine::Vec2{100, 100} + (engine::Vec2{300, 200} - engine::Vec2{100, 100}) * (i / 4.0f));
            run(1);
        }
        input.pointerUp({300, 200});
        run(1);
        // Press and release inside one frame, the back key with a press, the wheel.
        input.pointerDown({50, 50});
        input.pointerUp({50, 50});
        run(2);
        input.backKey();
        input.pointerDown({60, 60});
        run(1);
        input.pointerUp({60, 60});
        run(1);
        input.wheel(2);
        input.wheel(-0.5f);
        run(3);
        // Keys of the keyboard: a letter, then Enter and Space a frame apart.
        input.key('i');
        run(2);
        input.key('\r');
        run(1);
        input.key(' ');
        run(2);
        recorder.finish();
        recorded = states.str();
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    EXPECT_NE(script.find("tap 440 360 3"), std::string::npos) << script;
    // Raw input and scripts count y from opposite edges of the 720 pixel high window: 100 becomes
    // 620 and 200 becomes 520. The tap above reads the same either way, because 360 is the middle.
    EXPECT_NE(script.find("drag 100 620 300 520 4"), std::string::npos) << script;
    EXPECT_NE(script.find("key back"), std::string::npos) << script;
    // Both turns fell into one frame and are added up, 2 - 0.5 = 1.5. The point is where the
    // pointer was last, (60, 60), with y written as 720 - 60 = 660.
    EXPECT_NE(script.find("wheel 1.5 60 660"), std::string::npos) << script;
    // Two frames ran after the letter: the key command takes one and frames 1 the other. Enter had
    // a single frame, so Space follows it directly.
    EXPECT_NE(script.find("key i\nframes 1\nkey enter\nkey space\n"), std::string::npos) << script;

    // The replay, in a fresh engine, latches the same pointer state in every frame.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    // The scene is empty, so the comparison covers the pointer's state alone and not what it would
    // hit.
    eng().scenes().openEmpty("Replay");
    Script s;
    std::string error;
    ASSERT_TRUE(engine::script::parse(script, "rec.play", s, error)) << error;
    const long recordedFrames = static_cast<long>(std::count(recorded.begin(), recorded.end(), '\n'));
    engine::script::ScriptPlayer player(std::move(s));
    const std::string replayed = latchedStates(eng(), static_cast<int>(recordedFrames));
    // A difference in any frame shows up here, be it a position, a movement, a button edge, the
    // wheel or a key.
    EXPECT_EQ(replayed, recorded) << script;
    // The script ends in the recording's last frame, as the recorded run did.
    EXPECT_FALSE(player.running());
    EXPECT_FALSE(player.failed()) << player.failure();
}

}  // namespace
}  // namespace enginetest
