// Gives a button its click sound: when created, adds to the button on its object (if any)
// a click action that plays `UIClick_Loud`.
#pragma once

#include "engine/core/Component.h"

namespace game {

class AudioButton : public engine::Component {
protected:
    void awake() override;
};

}  // namespace game
