/*
 * Carries the desktop's window and pacing settings between the struct and named integers in the
 * global settings store. The desktop run calls read() before it makes its window and keep() after
 * its loop has ended, so a size or mode changed during play reaches the store last.
 */
#include "app/DesktopSettings.h"

#include <algorithm>

#include "app/Options.h"
#include "engine/storage/SettingsStore.h"

namespace app {
namespace {

constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";
constexpr const char* kFullscreen = "Fullscreen";
constexpr const char* kVsync = "Vsync";
constexpr const char* kFrameCap = "FrameCap";
constexpr const char* kIdleFrameCap = "IdleFrameCap";

}  // namespace

DesktopSettings DesktopSettings::read() {
    const engine::SettingsStore& store = engine::SettingsStore::global();
    DesktopSettings s;
    // Each lookup passes the struct's own value as the fallback, so the defaults are set in the
    // header alone.
    s.width = std::clamp(store.GetInt(kWidth, s.width), kMinWindowWidth, kMaxWindowSide);
    s.height = std::clamp(store.GetInt(kHeight, s.height), kMinWindowHeight, kMaxWindowSide);
    // The store holds flags as integers, and a number other than 0 counts as on.
    s.fullscreen = store.GetInt(kFullscreen, s.fullscreen ? 1 : 0) != 0;
    s.vsync = store.GetInt(kVsync, s.vsync ? 1 : 0) != 0;
    s.frameCap = std::clamp(store.GetInt(kFrameCap, s.frameCap), 0, kMaxFrameCap);
    // The lower bound is 0 because 0 means no cap: -5 becomes 0, and 5000 becomes 1000.
    s.idleFrameCap = std::clamp(store.GetInt(kIdleFrameCap, s.idleFrameCap), 0, kMaxFrameCap);
    return s;
}

// Writes the values unbounded; read() bounds them at the next start.
void DesktopSettings::keep() const {
    engine::SettingsStore& store = engine::SettingsStore::global();
    store.SetInt(kWidth, width);
    store.SetComment(kWidth, "The window's width in points when it is not full screen (640 or more); kept when the game quits.");
    store.SetInt(kHeight, height);
    store.SetComment(kHeight, "The window's height in points when it is not full screen (360 or more).");
    store.SetInt(kFullscreen, fullscreen ? 1 : 0);
    store.SetComment(kFullscreen, "1 opens the game full screen, 0 in a window (F11 or Alt+Enter switches).");
    store.SetInt(kVsync, vsync ? 1 : 0);
    store.SetComment(kVsync, "1 shows each frame at the screen's refresh (adaptive where the driver can), 0 at once.");
    store.SetInt(kFrameCap, frameCap);
    store.SetComment(kFrameCap, "The most frames drawn in a second (0: no cap of the game's own; with Vsync=1 the screen's rate).");
    store.SetInt(kIdleFrameCap, idleFrameCap);
    store.SetComment(kIdleFrameCap, "The most frames drawn in a second after three seconds without input (0: as many as ever).");
}

}  // namespace app
