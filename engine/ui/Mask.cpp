/*
 * Loads the mask's one setting, whether its own graphic is shown.
 */
#include "engine/ui/Mask.h"

namespace engine::ui {

void Mask::load(const Json& props) { readField(props, "showGraphic", showGraphic); }

}  // namespace engine::ui
