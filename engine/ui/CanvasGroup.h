// Fades and locks a whole branch of the interface: `alpha` multiplies the opacity of every
// graphic below, `interactable` false makes the controls below unusable, `blocksRaycasts`
// false lets touches pass through the branch.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void load(const Json& props) override;
};

}  // namespace engine::ui
