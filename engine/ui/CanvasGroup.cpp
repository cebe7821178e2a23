#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void CanvasGroup::load(const Json& props) {
    readField(props, "alpha", alpha);
    readField(props, "interactable", interactable);
    readField(props, "blocksRaycasts", blocksRaycasts);
}

void Mask::load(const Json& props) { readField(props, "showGraphic", showGraphic); }

}  // namespace engine::ui
