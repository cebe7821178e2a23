// A push button: a click on it (while interactable) runs its click actions.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(PointerEventData& e) override;
    // Runs the click actions as a click would (when interactable and active).
    void click();
};

}  // namespace engine::ui
