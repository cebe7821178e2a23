// The device's back key (escape on the desktop). Outside the tutorial it first closes the
// open panel on top that has a close control, pressing that control as the player would;
// with none open it leaves the mode the village is in (planting on the farm); with neither it
// asks whether the player wants to leave (Yes quits the game, No closes
// the question, and a panel open under the question stays modal). While the screen is
// blocked by a long action, and during the tutorial, the key does nothing. Enter and Space
// confirm the question or the message box in front (its Yes or OK), under the same rules.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

class SystemInput : public engine::Component {
public:
    // Leaves the mode the scene is in, if any, and says whether it did (the farm's planting).
    // Set by the one who owns the mode; unset means no mode.
    static inline std::function<bool()> LeaveMode;

protected:
    void update() override;
};

}  // namespace game
