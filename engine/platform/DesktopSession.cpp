/*
 * Starts SDL with its events alone, counts time in performance counter ticks from that start, and
 * lends SDL's language list to SystemLocales until the session ends.
 */
#include "engine/platform/DesktopSession.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SystemLocales.h"

namespace engine {
namespace {

// SDL's list of the user's languages ("de_DE", "en"), else the environment's.
std::vector<std::string> sdlPreferredLocales() {
    std::vector<std::string> locales;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
        // An entry with a null language ends the list; a null country leaves the language alone,
        // as in "en".
        for (const SDL_Locale* l = list; l->language != nullptr; ++l)
            locales.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : std::string()));
        SDL_free(list);
    }
    return locales.empty() ? SystemLocales::fromEnvironment() : locales;
}

}  // namespace

DesktopSession::DesktopSession() {
    // SDL reads this hint while it starts, so it must be set before SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("SDL failed to start: ") + SDL_GetError());
    start_ = SDL_GetPerformanceCounter();
    ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
    SystemLocales::setSource(sdlPreferredLocales);
}

DesktopSession::~DesktopSession() {
    // The source calls SDL, so it is withdrawn before SDL shuts down.
    SystemLocales::setSource({});
    SDL_Quit();
}

double DesktopSession::seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_;
}

void DesktopSession::sleep(double seconds) {
    if (seconds <= 0.0) return;
    // Whole milliseconds, rounded down: 0.0167 s waits 16 ms, and under 0.001 s becomes a delay of
    // 0.
    SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace engine
