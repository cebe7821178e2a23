// Frame time of the running engine: scaled and unscaled frame time, time scale (0 pauses
// a fight), the smoothed frame time and the frame counter. Headless runs advance by a
// fixed step (1/60 s by default) so tests are exact and repeatable.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Seconds of scaled time since the engine started.
    static double time() { return time_; }
    // Seconds of real time since the engine started.
    static double unscaledTime() { return unscaledTime_; }
    static std::int64_t frameCount() { return frameCount_; }

    // Called by the engine at the start of each frame with the real time that passed.
    static void advance(double realDelta);
    static void reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float smoothDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
};

}  // namespace engine
