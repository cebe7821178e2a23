// Gives its object back to the pool one second after each activation (floating numbers
// and short effects).
#pragma once

#include "engine/core/Component.h"

namespace game {

class AutoDestroy : public engine::Component {
public:
    float mTime = 0;  // seconds since the object was last activated

protected:
    void onEnable() override;
    void update() override;
};

}  // namespace game
