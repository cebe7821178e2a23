// Shows the player's waiting notices (Notices.h) in the scene's message box, one after
// another, once the village or the world map is on screen: after the scene's opening fade,
// while no panel is dimmed behind, no touch is blocked and the first-play lesson is not
// running (it holds every control but its next one), and the box is not showing something
// else. The run-long object "@Notices" carries it, so notices raised in a fight
// wait for the world map.
#pragma once

#include "engine/core/Component.h"

namespace game {

class NoticeBox : public engine::Component {
public:
    NoticeBox() = default;
    NoticeBox(const NoticeBox& other) : engine::Component(other) {}

    // Whether a notice could be shown in the scene now.
    static bool CanShowNow();

protected:
    void awake() override;
    void update() override;
};

}  // namespace game
