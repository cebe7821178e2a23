// The mission path's markers (the children of the object carrying this component). Marker i
// opens mission i: won missions show a brown circle and can be replayed, the next mission a
// green, pulsing circle, later ones a red circle with a lock and cannot be opened. A child
// without a "Button" child is not a marker.
#pragma once

#include "engine/core/Component.h"

namespace game {

class WorldMissions : public engine::Component {
public:
    // The icon names of the three marker states.
    static constexpr const char* kWonIcon = "CircleBrown";
    static constexpr const char* kNextIcon = "CircleGreen";
    static constexpr const char* kLockedIcon = "CircleRed";

    // Recolours and (un)locks every marker from the player's mission counter.
    void SetActiveMissions();
    // Fills the mission panel with mission `id` and shows it (nothing without a record).
    void onClick(int id);

protected:
    // Applies the player's language and binds each marker's button to its mission.
    void awake() override;
    void start() override { SetActiveMissions(); }
};

}  // namespace game
