// Runs the game in a desktop window: SDL2 window and events, the OpenGL renderer, the
// audio device, real time paced to the target frame rate.
#pragma once

#include "app/Options.h"
#include "app/ScriptRun.h"

namespace app {

// Returns the process exit code (with a play script: its status). Window flags: --windowed, --fullscreen, --size WxH,
// --screenshot FILE (with --frames N: the picture of the last frame before quitting).
int runDesktop(const Options& options, ScriptRun* script = nullptr);

}  // namespace app
