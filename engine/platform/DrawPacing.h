// How often a player's desktop run draws. While the player plays, every frame is drawn; once no
// input has come for kIdleSeconds, at most `idleCap` frames a second are, while the game itself
// keeps its pace (the figures still move, only the picture changes less often). The first input
// draws again at once. Frames whose picture would not change at all are left out by the
// renderer itself (GlRenderer::setSkipUnchanged).
//
//   engine::DrawPacing pacing(30, session.seconds());
//   if (events.input) pacing.input(now);
//   renderer.setDrawing(pacing.drawNow(now));
//   eng.frame();
//   if (renderer.drewLastFrame()) { pacing.drew(now); window.swap(); }
#pragma once

namespace engine {

class DrawPacing {
public:
    static constexpr double kIdleSeconds = 3.0;

    // `idleCap` 0: no slower pace when idle.
    DrawPacing(int idleCap, double now) : idleCap_(idleCap), lastInput_(now) {}

    void input(double now) { lastInput_ = now; }
    bool idle(double now) const { return idleCap_ > 0 && now - lastInput_ >= kIdleSeconds; }
    // Whether the frame that starts at `now` is drawn.
    bool drawNow(double now) const { return !idle(now) || now >= lastDrawn_ + 1.0 / idleCap_ - kEarly; }
    void drew(double now) { lastDrawn_ = now; }

private:
    // Frames start a little early or late; a frame this much before its time still counts.
    static constexpr double kEarly = 0.004;
    int idleCap_;
    double lastInput_;
    double lastDrawn_ = -1e9;
};

}  // namespace engine
