// The little bounce of a counter in the top bar when its value changes: a short punch of
// the counter's scale that settles back where it started.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class CounterAnimation : public engine::Component {
public:
    static constexpr float kDuration = 0.4f;
    static constexpr float kSwell = 0.25f;  // extra scale of the punch

    // Restarts the bounce from the beginning; `state` names it ("GoldCount").
    void Play(std::string_view state);
    // Goes back to rest at once.
    void Reset();

    bool IsPlaying() const { return playing_.isPlaying(); }
    const std::string& LastState() const { return state_; }
    int Plays() const { return plays_; }

private:
    engine::TweenHandle playing_;
    std::string state_;
    int plays_ = 0;
};

}  // namespace game
