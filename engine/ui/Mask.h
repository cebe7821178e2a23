// Clipping for scroll views and other windows onto larger content.
#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// Clips the element's children to its rectangle when drawing and hit-testing (the
// viewport of a scroll view). `showGraphic` false hides the mask's own graphic.
class Mask : public Component {
public:
    bool showGraphic = true;
    void load(const Json& props) override;
};

}  // namespace engine::ui
