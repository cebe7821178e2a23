// The little bounce of a counter in the top bar when its value changes: the counter's
// object swells and settles back within a third of a second.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class CounterAnimation : public engine::Component {
public:
    static constexpr float kDuration = 0.35f;
    static constexpr float kSwell = 0.25f;  // extra scale at the peak

    // Restarts the bounce from the beginning; `state` names it ("GoldCount").
    void Play(std::string_view state);
    // Goes back to rest at once.
    void Reset();

    bool IsPlaying() const { return static_cast<bool>(playing_); }
    const std::string& LastState() const { return state_; }
    int Plays() const { return plays_; }

private:
    engine::Routine bounce();
    engine::RoutineHandle playing_;
    std::string state_;
    int plays_ = 0;
};

}  // namespace game
