// The SDL session of a desktop program: starts SDL's event system when made and shuts all of
// SDL down when it goes out of scope, on every path out (a return, an exception). Make it
// before the window, the audio device and the engine, so that it ends after them. It also
// keeps the clock and the sleep the frame loops use, and while it lives the user's preferred
// languages come from SDL (engine/core/SystemLocales.h).
//
//   engine::DesktopSession session;        // throws std::runtime_error when SDL cannot start
//   engine::DesktopWindow window(settings);
//   double last = session.seconds();
#pragma once

#include <cstdint>

namespace engine {

class DesktopSession {
public:
    // SDL's own signal handlers stay off: the program decides what SIGINT and SIGTERM do.
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Seconds on a steady high-resolution clock since the session began.
    double seconds() const;
    // Gives the processor away for about `seconds` (nothing for zero or less).
    static void sleep(double seconds);

private:
    std::uint64_t start_ = 0;
    double ticksPerSecond_ = 1.0;
};

}  // namespace engine
