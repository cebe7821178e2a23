// What every screenshot maker starts with: the desktop window, the game's components and
// an engine drawing into the window; frames run and the last one is written as a PNG. The
// game's saves are those of a throw-away data folder whose lesson is over, so a picture never
// shows the first-play lesson nor the saved game of whoever makes it.
#pragma once

#include <filesystem>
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

    ~ShotWindow();

private:
    // Made first, gone last: the data folder of the pictures' game.
    struct DataFolder {
        DataFolder();
        ~DataFolder();
        std::filesystem::path path;
        std::filesystem::path previous;
    } data_;
    engine::DesktopSession session_;
    engine::DesktopWindow window_;
    engine::Engine engine_;
    engine::DesktopDrawing drawing_;
};

// Runs `make` and returns the tool's exit code: 0 when it returned true, 1 when it returned
// false or threw (the error is logged).
int RunShot(const std::function<bool()>& make);

}  // namespace screens
