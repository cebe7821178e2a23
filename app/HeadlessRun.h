// Runs the game without a window or audio device: the same logic, a fixed time step.
#pragma once

#include "app/Options.h"

namespace app {

// Returns the process exit code.
int runHeadless(const Options& options);

}  // namespace app
