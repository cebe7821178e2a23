// The desktop window with a real SDL window and OpenGL context (SDL's offscreen driver, or
// a virtual X display): full screen and back by key, and the drawing following the size in
// the poll that switched.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>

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

}  // namespace
