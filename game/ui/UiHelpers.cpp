/*
 * Sets and queries the state of buttons and elements, accepting null so that callers can pass on a
 * part that was not found.
 */
#include "game/ui/UiHelpers.h"

#include "engine/ui/Text.h"
#include "game/ui/ManagerUI.h"

namespace game {

void SetButtonUsable(engine::ui::Button* button, bool usable) {
    if (!button) return;
    button->setInteractable(usable);
    if (auto* label = button->gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setColor(usable ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
}

bool Refused(const engine::ui::Button* button) {
    // A hidden button does not count as refused, nor does a null one.
    return button && button->gameObject().activeInHierarchy() && !button->interactable();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace game
