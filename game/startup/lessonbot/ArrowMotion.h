// How the lesson's flat arrow moves, as a player watching it would tell: it stands still over
// the control to tap, or it goes again and again in a straight line from one point to another,
// jumping back to the first each time, to show a drag from the first point to the second.
// Fed the arrow tip's screen position once a frame.
#pragma once

#include "engine/core/Math.h"

namespace game::lessonbot {

class ArrowMotion {
public:
    // More than this many pixels in one frame is a jump (the arrow put somewhere else, or a
    // moving arrow back at its start).
    static constexpr float kJump = 24.0f;
    // An arrow that keeps within kStill pixels of one point for kStillFrames frames stands
    // still; one that moves slowly (on a small screen, or easing in) leaves that circle in time.
    static constexpr float kStill = 1.0f;
    static constexpr int kStillFrames = 12;

    // The arrow is not shown: forget what it did.
    void Reset();
    // Where its tip is this frame.
    void See(engine::Vec2 tip);

    // It has stood still for kStillFrames frames.
    bool Still() const { return mSeen && mStillFrames >= kStillFrames; }
    // It has gone once from one point to another, moving every frame between two jumps: the
    // drag it shows.
    bool Drag(engine::Vec2& from, engine::Vec2& to) const;
    bool Moving() const { return mSeen && !Still(); }

private:
    bool mSeen = false;
    engine::Vec2 mLast;
    engine::Vec2 mStillAt;  // where it has kept to since mStillFrames frames
    int mStillFrames = 0;
    bool mPassStarted = false;  // a jump has been seen, and it has moved ever since
    engine::Vec2 mPassStart;
    bool mHaveDrag = false;
    engine::Vec2 mFrom, mTo;
};

}  // namespace game::lessonbot
