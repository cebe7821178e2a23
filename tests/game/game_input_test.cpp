// The game's one finger over a mouse and over a touch screen.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/services/GameInput.h"

namespace game {
namespace {

// Each table case pushes pointer events into the input system, runs one engine frame per step and
// then compares GameInput's answers with the expected ones. The event always goes in before the
// frame, because the queries describe the frame that has just run. The movement test keeps the
// same order of push, frame and query. The input system is reached through a singleton, so each
// test first starts an engine and opens an empty scene.
struct Step {
    const char* name;
    // None still runs a frame, which is how a held or idle pointer is checked; DownUp puts both
    // edges into a single frame.
    enum Event { None, Down, Move, Up, DownUp } event;
    engine::Vec2 at;
    // What the queries answer in that frame: down, held, up.
    bool down, isDown, up;
};

struct InputCase {
    const char* name;
    engine::PointerKind kind;
    std::vector<Step> steps;
};

const InputCase kCases[] = {
    {"mouse", engine::PointerKind::Mouse,
     {{"press", Step::Down, {10, 10}, true, true, false},
      {"hold", Step::None, {10, 10}, false, true, false},
      {"release", Step::Up, {10, 10}, false, false, true},
      {"idle", Step::None, {10, 10}, false, false, false},
      {"click within one frame", Step::DownUp, {20, 20}, true, false, true}}},
    // A touch counts as held only after the frame it began in.
    {"touch", engine::PointerKind::Touch,
     {{"finger down", Step::Down, {10, 10}, true, false, false},
      {"finger moves", Step::Move, {30, 10}, false, true, false},
      {"finger lifted", Step::Up, {30, 10}, false, false, true},
      {"no finger", Step::None, {30, 10}, false, false, false}}},
};

TEST(GameInputTest, DownHeldAndUpFollowThePointerFrameByFrame) {
    engine::Engine eng;
    eng.scenes().openEmpty("Test");
    for (const InputCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::InputSystem& in = engine::InputSystem::get();
        // Both cases share one engine. The mouse case ends with the pointer up, so the touch case
        // starts with nothing pressed.
        in.setKind(c.kind);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.name);
            switch (s.event) {
                case Step::Down: in.pointerDown(s.at); break;
                case Step::Move: in.pointerMove(s.at); break;
                case Step::Up: in.pointerUp(s.at); break;
                // Both calls come before the frame, so down and up are expected together while
                // held stays false.
                case Step::DownUp: in.pointerDown(s.at); in.pointerUp(s.at); break;
                case Step::None: break;
            }
            eng.frame();
            EXPECT_EQ(GameInput::InputDown(), s.down);
            EXPECT_EQ(GameInput::InputIsDown(), s.isDown);
            EXPECT_EQ(GameInput::InputUp(), s.up);
            // The position is checked on steps without an event too: it stays where the pointer
            // last was, even after the finger is lifted.
            EXPECT_EQ(GameInput::InputPosition(), s.at);
        }
    }
}

TEST(GameInputTest, MovementIsOnTheGroundPlaneAndATouchIsScaledByItsOwnTimeStep) {
    engine::Engine eng;
    eng.scenes().openEmpty("Test");
    engine::InputSystem& in = engine::InputSystem::get();
    in.pointerDown({100, 100});
    eng.frame();
    EXPECT_EQ(GameInput::DeltaPosition(), (engine::Vec3{0, 0, 0}));  // no jump on the press
    in.pointerMove({110, 95});
    eng.frame();
    // The pointer went from (100, 100) to (110, 95). Screen x becomes world x, screen y becomes
    // world z, and height stays 0.
    EXPECT_EQ(GameInput::DeltaPosition(), (engine::Vec3{10, 0, -5}));

    struct Scale {
        float touchStep;
        // The factors equal 1/60 divided by the touch step: a step of 1/30 halves the movement and
        // 1/120 doubles it. A step of 0 expects the movement unchanged.
        float expected;  // factor on the movement
    } scales[] = {{1.0f / 30, 0.5f}, {0, 1}, {1.0f / 120, 2}};
    in.setKind(engine::PointerKind::Touch);
    // Starts where the last move ended and carries over between rounds, so each round moves
    // exactly 20 and expects 10, 20 and 40.
    float x = 110;
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.touchStep);
        in.setTouchDeltaTime(s.touchStep);
        x += 20;
        in.pointerMove({x, 95});
        eng.frame();
        EXPECT_NEAR(GameInput::DeltaPosition().x, 20 * s.expected, 1e-3f);
    }
    // Without a finger on a touch screen nothing is under the pointer.
    in.pointerUp({x, 95});
    // The first frame is the one that reports the release; only the second has no finger at all.
    eng.frame();
    eng.frame();
    EXPECT_FALSE(GameInput::IsOverUI());
}

}  // namespace
}  // namespace game
