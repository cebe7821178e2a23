// The device's back key (escape on the desktop): outside the tutorial it asks whether the
// player wants to leave; Yes quits the game, No closes the question.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

class SystemInput : public engine::Component {
public:
    // Whether the tutorial is running (the back key does nothing then). Set by the
    // tutorial; no tutorial means false.
    static inline std::function<bool()> TutorialIsActive;

protected:
    void update() override;
};

}  // namespace game
