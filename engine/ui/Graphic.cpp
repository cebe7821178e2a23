/*
 * Loads the settings shared by drawn elements and fetches their rectangle on awake.
 */
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Graphic::load(const Json& props) {
    readField(props, "color", color);
    readField(props, "raycastTarget", raycastTarget);
}

void Graphic::awake() { rectOf(gameObject()); }

}  // namespace engine::ui
