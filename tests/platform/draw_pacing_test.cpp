// The desktop's draw pacing: every frame while the player plays, at most the idle cap's frames
// a second after three seconds without input, and every frame again from the first input.
#include "engine/platform/DrawPacing.h"

#include <gtest/gtest.h>

namespace {

// Frames drawn in one second of 60 frames from `start`, the way the desktop loop asks.
int drawnInASecond(engine::DrawPacing& pacing, double start) {
    int drawn = 0;
    for (int i = 0; i < 60; ++i) {
        const double now = start + i / 60.0;
        if (!pacing.drawNow(now)) continue;
        pacing.drew(now);
        ++drawn;
    }
    return drawn;
}

TEST(DrawPacing, IdleAfterThreeSecondsItDrawsAtTheIdleCapAndInputDrawsAgainAtOnce) {
    engine::DrawPacing pacing(30, 0.0);
    EXPECT_EQ(drawnInASecond(pacing, 0.0), 60);
    EXPECT_EQ(drawnInASecond(pacing, 2.0), 60);
    EXPECT_FALSE(pacing.idle(2.99));
    EXPECT_TRUE(pacing.idle(3.0));
    EXPECT_EQ(drawnInASecond(pacing, 3.0), 30);
    EXPECT_EQ(drawnInASecond(pacing, 10.0), 30);
    pacing.input(11.0);
    EXPECT_TRUE(pacing.drawNow(11.0 + 1 / 60.0));
    EXPECT_EQ(drawnInASecond(pacing, 11.0), 60);

    engine::DrawPacing ten(10, 0.0);
    EXPECT_EQ(drawnInASecond(ten, 5.0), 10);
    engine::DrawPacing never(0, 0.0);  // no idle pace
    EXPECT_EQ(drawnInASecond(never, 100.0), 60);
}

}  // namespace
