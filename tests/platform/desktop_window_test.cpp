// The desktop window with a real SDL window and OpenGL context (SDL's offscreen driver, or
// a virtual X display): full screen and back by key, the drawing following the size in the
// poll that switched, and focus and minimising as the last of a poll's events left them.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/scene/Screen.h"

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

}  // namespace
