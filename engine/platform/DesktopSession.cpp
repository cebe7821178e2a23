/*
 * Starts SDL with its event system, quits it on destruction, and measures time from a counter read
 * in the constructor.
 */
#include "engine/platform/DesktopSession.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace engine {

DesktopSession::DesktopSession() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL failed to start: ") + SDL_GetError());
    start_ = SDL_GetPerformanceCounter();
    ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
}

DesktopSession::~DesktopSession() { SDL_Quit(); }

double DesktopSession::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_;
}

void DesktopSession::sleep(double seconds) {
    if (seconds <= 0.0) return;
    // The cast drops fractions of a millisecond: 0.0167 s waits 16 ms, and 0.0005 s asks for 0.
    SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace engine
