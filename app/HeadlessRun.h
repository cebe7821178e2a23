// Runs the game without a window or audio device: the same logic, a fixed time step.
#pragma once

#include "app/Options.h"
#include "app/ScriptRun.h"

namespace app {

// Returns the process exit code (with a play script: its status).
int runHeadless(const Options& options, ScriptRun* script = nullptr);

}  // namespace app
