// What every screenshot maker starts with: the desktop window, the game's components and
// an engine drawing into the window; frames run and the last one is written as a PNG.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopDrawing.h"
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"

namespace screens {

class ShotWindow {
public:
    explicit ShotWindow(engine::WindowSettings settings = {});
    engine::Engine& engine() { return engine_; }
    // Runs `frames` frames; `beforeFrame(i)` (when given) runs before frame i.
    void run(int frames, const std::function<void(int)>& beforeFrame = {});
    // Runs one more frame and writes it to `out`; false when the file could not be written.
    bool shoot(const std::string& out);

private:
    engine::DesktopSession session_;
    engine::DesktopWindow window_;
    engine::Engine engine_;
    engine::DesktopDrawing drawing_;
};

// Runs `make` and returns the tool's exit code: 0 when it returned true, 1 when it returned
// false or threw (the error is logged).
int RunShot(const std::function<bool()>& make);

}  // namespace screens
