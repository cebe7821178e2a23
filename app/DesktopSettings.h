// The desktop's own settings in settings.txt (the config folder's settings store): the window's
// size and full-screen state, which come back at the next start, and how frames are paced
// (waiting for the screen's refresh, and a cap on frames a second). Read back within their
// bounds, so a hand-edited file cannot open a window too small to use.
#pragma once

namespace app {

struct DesktopSettings {
    int width = 1280;  // window points, when not full screen
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;  // wait for the screen's refresh (adaptive where the driver offers it)
    int frameCap = 60;  // the most frames a second; 0 for none of the game's own
    int idleFrameCap = 30;  // the most frames drawn a second while nobody plays; 0: no less

    static constexpr int kMaxFrameCap = 1000;

    // The settings store's values, bounded; the defaults above for what it does not hold.
    static DesktopSettings read();
    // Writes them into the settings store with a note each (the store's Flush writes the file).
    void keep() const;
};

}  // namespace app
