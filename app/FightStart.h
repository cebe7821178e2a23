// A run asked for a fight (--mission N, --hunt KIND COUNT): the request is checked and
// handed to the game before the first scene loads, which then opens the battle map.
#pragma once

#include "app/Options.h"

namespace app {

// Nothing to do without a fight request. Answers whether the run may go on; when not, one
// line says why on standard error (the run then ends with exit status 2).
bool prepareFight(const Options& options);

}  // namespace app
