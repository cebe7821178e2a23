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

// Clips the element's children to its rectangle when drawing and hit-testing (the
// viewport of a scroll view). `showGraphic` false hides the mask's own graphic.
class Mask : public Component {
public:
    bool showGraphic = true;
    void load(const Json& props) override;
};

}  // namespace engine::ui
