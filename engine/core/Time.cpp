#include "engine/core/Time.h"

namespace engine {

void Time::advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    unscaledDeltaTime_ = static_cast<float>(realDelta);
    deltaTime_ = static_cast<float>(realDelta * timeScale_);
    unscaledTime_ += realDelta;
    time_ += realDelta * timeScale_;
    // Exponential smoothing over roughly ten frames, seeded with the first frame.
    smoothDeltaTime_ = frameCount_ == 0 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.1f;
    ++frameCount_;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frameCount_ = 0;
}

}  // namespace engine
