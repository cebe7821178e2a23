// The desktop window with a real SDL window and OpenGL context (SDL's offscreen driver, or
// a virtual X display): full screen and back by key, the drawing following the size in the
// poll that switched, focus and minimising as the last of a poll's events left them, and the
// renderer leaving out frames that would show the picture already drawn.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Templates.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Text.h"

namespace {

void pressKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

void windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

class DesktopWindowTest : public ::testing::Test {
protected:
    void open(bool fullscreen) {
        engine::WindowSettings ws;
        ws.width = 640;
        ws.height = 360;
        ws.fullscreen = fullscreen;
        window.emplace(ws);
        engine::EngineConfig config;
        config.headless = false;
        eng.emplace(config);
        drawing.emplace(*eng, *window);
        SDL_DisplayMode mode;
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
        desktopW = mode.w;
        desktopH = mode.h;
        ASSERT_NE(desktopW, 640);  // the switch must be visible in the size
    }
    // One poll as the game's frame does it: a new size goes to the drawing at once.
    engine::WindowEvents poll() {
        engine::WindowEvents ev = window->poll(nullptr);
        if (ev.resized) drawing->resize(*window);
        return ev;
    }
    void expectSize(int w, int h) {
        EXPECT_EQ(window->drawableWidth(), w);
        EXPECT_EQ(window->drawableHeight(), h);
        EXPECT_EQ(engine::Screen::width(), w);
        EXPECT_EQ(engine::Screen::height(), h);
    }

    engine::DesktopSession session;
    std::optional<engine::DesktopWindow> window;
    std::optional<engine::Engine> eng;
    std::optional<engine::DesktopDrawing> drawing;
    int desktopW = 0, desktopH = 0;
};

struct SwitchKey {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
};

const SwitchKey kSwitchKeys[] = {
    {"F11", SDLK_F11, KMOD_NONE},
    {"Alt+Enter", SDLK_RETURN, KMOD_LALT},
    {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT},
};

TEST_F(DesktopWindowTest, SwitchKeysResizeTheDrawingInTheSamePollAndBackRestoresTheWindow) {
    open(false);
    expectSize(640, 360);
    for (const SwitchKey& k : kSwitchKeys) {
        SCOPED_TRACE(k.name);
        pressKey(k.key, k.mod);
        EXPECT_TRUE(poll().resized);
        EXPECT_TRUE(window->fullscreen());
        expectSize(desktopW, desktopH);
        pressKey(k.key, k.mod);
        EXPECT_TRUE(poll().resized);
        EXPECT_FALSE(window->fullscreen());
        expectSize(640, 360);
        EXPECT_FALSE(poll().resized);  // reported once
    }
}

TEST_F(DesktopWindowTest, OpenedFullScreenItDrawsOnTheWholeDesktopAndLeavesToTheSizeAskedFor) {
    open(true);
    poll();
    EXPECT_TRUE(window->fullscreen());
    expectSize(desktopW, desktopH);
    pressKey(SDLK_F11, KMOD_NONE);
    EXPECT_TRUE(poll().resized);
    expectSize(640, 360);
}

// Events that arrive together in one poll, and the window's state after them.
struct EventOrder {
    const char* name;
    std::vector<Uint8> events;
    bool focused, minimised;
};

const EventOrder kEventOrders[] = {
    {"nothing happened", {}, true, false},
    {"focus lost", {SDL_WINDOWEVENT_FOCUS_LOST}, false, false},
    {"gained, then another window took it", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}, false, false},
    {"lost, then given back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, true, false},
    {"minimised", {SDL_WINDOWEVENT_MINIMIZED}, true, true},
    {"restored, then minimised again", {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED}, true, true},
    {"minimised, then restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, false},
    {"minimised losing focus, then restored with it",
     {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, true, false},
};

TEST_F(DesktopWindowTest, FocusAndMinimisingFollowThePollsEventsInTheirOrder) {
    open(false);
    poll();
    for (const EventOrder& c : kEventOrders) {
        SCOPED_TRACE(c.name);
        // Each case starts from a focused window on the screen.
        windowEvent(SDL_WINDOWEVENT_RESTORED);
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        poll();
        for (const Uint8 e : c.events) windowEvent(e);
        const engine::WindowEvents ev = poll();
        EXPECT_EQ(ev.focused, c.focused);
        EXPECT_EQ(ev.minimised, c.minimised);
        // The state holds until an event changes it.
        const engine::WindowEvents next = poll();
        EXPECT_EQ(next.focused, c.focused);
        EXPECT_EQ(next.minimised, c.minimised);
    }
}

// With the skip on, a frame is drawn only when what it would show differs from the frame last
// drawn: a moved block, a new text, a new window size; or when asked to draw again.
TEST_F(DesktopWindowTest, AFrameThatWouldShowThePictureAlreadyDrawnIsLeftOut) {
    engine::registerEngineComponents();
    open(false);
    engine::GlRenderer& renderer = drawing->renderer();
    renderer.setSkipUnchanged(true);
    eng->scenes().openEmpty("Still");
    engine::GameObject& cam = engine::GameObject::create("Camera");
    cam.transform().setPosition({0, 5, -5});
    cam.transform().setEulerAngles({45, 0, 0});
    cam.addComponent<engine::Camera>().orthographicSize = 5;
    engine::GameObject& block = engine::Templates::fromDescription(engine::Json::parse(
        R"({"name":"Block","components":[{"type":"MeshRenderer","mesh":{"shape":"box","size":[1,1,1]}}]})"));
    engine::GameObject& canvas = engine::Templates::fromDescription(engine::Json::parse(
        R"({"name":"Canvas","components":[{"type":"Canvas"}],"children":[
            {"name":"Label","components":[{"type":"RectTransform","size":[300,40]},{"type":"Text","text":"one","fontSize":20}]}]})"));
    auto* label = canvas.find("Label")->getComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    const auto drawn = [&] {
        eng->frame();
        return renderer.drewLastFrame();
    };

    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(drawn());
    block.transform().setPosition({0.5f, 0, 0});
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    label->setText("two");
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    renderer.redraw();
    EXPECT_TRUE(drawn());
    EXPECT_FALSE(drawn());
    pressKey(SDLK_F11, KMOD_NONE);  // full screen: a new size
    poll();
    EXPECT_TRUE(drawn());
    renderer.setDrawing(false);
    block.transform().setPosition({-0.5f, 0, 0});
    EXPECT_FALSE(drawn());
    renderer.setDrawing(true);
    EXPECT_TRUE(drawn());
    // Without the skip every frame is drawn.
    renderer.setSkipUnchanged(false);
    EXPECT_TRUE(drawn());
    EXPECT_TRUE(drawn());
}

}  // namespace
