// A pulsing highlight: its image's opacity goes to 0.5 over one second and back to 1 over
// one second, for as long as the control exists (the tutorial's "press here" marks).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class FadeButton : public engine::Component {
public:
    engine::Handle<engine::ui::Image> Image;

    // Properties: "image" (child path; default the image on the same object).
    void load(const engine::Json& props) override;

protected:
    void start() override;

private:
    std::string imagePath_;
};

}  // namespace game
