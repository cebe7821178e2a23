#include "game/startup/lessonbot/ArrowMotion.h"

namespace game::lessonbot {

void ArrowMotion::Reset() { *this = ArrowMotion{}; }

void ArrowMotion::See(engine::Vec2 tip) {
    if (!mSeen) {
        mSeen = true;
        mLast = mStillAt = tip;
        return;
    }
    if ((tip - mLast).length() > kJump) {
        // Back at the start: the pass since the last jump is the drag, if it went far enough.
        if (mPassStarted && (mLast - mPassStart).length() > kJump) {
            mHaveDrag = true;
            mFrom = mPassStart;
            mTo = mLast;
        }
        mPassStarted = true;
        mPassStart = mStillAt = tip;
        mStillFrames = 0;
    } else if ((tip - mStillAt).length() <= kStill) {
        if (++mStillFrames >= kStillFrames) {
            // A still arrow shows no drag (it may have been following a panel that moved).
            mPassStarted = false;
            mHaveDrag = false;
        }
    } else {
        mStillAt = tip;
        mStillFrames = 0;
    }
    mLast = tip;
}

bool ArrowMotion::Drag(engine::Vec2& from, engine::Vec2& to) const {
    if (!mHaveDrag) return false;
    from = mFrom;
    to = mTo;
    return true;
}

}  // namespace game::lessonbot
