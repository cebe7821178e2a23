/*
 * Reads the group's settings from JSON properties; alpha is not limited to 0..1 here.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

void CanvasGroup::load(const Json& props) {
    readField(props, "alpha", alpha);
    readField(props, "interactable", interactable);
    readField(props, "blocksRaycasts", blocksRaycasts);
}

}  // namespace engine::ui
