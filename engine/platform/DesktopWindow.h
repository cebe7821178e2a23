// The desktop window (SDL2) with its OpenGL 3.3 core context: resizable, windowed or full
// screen, high-DPI aware (the drawing surface may have more pixels than the window has
// points; mouse positions are converted to drawing pixels). It also reads the window's
// events each frame and reports what the game must know.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Receives the pointer and the back key from the window (the input back end), and the
// zoom gestures: the mouse wheel and two fingers on a touch screen.
class WindowInputListener {
public:
    virtual ~WindowInputListener() = default;
    virtual void pointerDown(Vec2 screen) = 0;
    virtual void pointerMove(Vec2 screen) = 0;
    virtual void pointerUp(Vec2 screen) = 0;
    virtual void backKey() = 0;
    // A key of the keyboard by its character: 'a' to 'z', '0' to '9', '\r' (Enter), ' ' (Space).
    virtual void key(char /*key*/) {}
    // Wheel steps, positive away from the player (whatever way the system turns them).
    virtual void wheel(float /*steps*/) {}
    // A second finger came down (true) or one of two lifted (false).
    virtual void pinching(bool /*on*/) {}
    // The two fingers' distance changed by `ratio` (new over old) around `centre`.
    virtual void pinch(float /*ratio*/, Vec2 /*centre*/) {}
};

struct WindowSettings {
    std::string title = "Emberdeep";
    int width = 1280;   // window points
    int height = 720;
    bool fullscreen = false;
    // Show frames at the screen's refresh: adaptive vsync (a late frame is shown at once) where
    // the driver offers it, else plain vsync; the loop's own cap paces where neither works.
    bool vsync = false;
    int minWidth = 0;  // the smallest size the player can give the window (0: any)
    int minHeight = 0;
};

// What happened to the window since the last poll. Focus and minimising are the window's
// state after the poll's events, taken in the order they came (focus gained then lost in one
// poll leaves the window without focus).
struct WindowEvents {
    bool quit = false;           // the window was closed
    bool focused = true;         // it has the keyboard focus
    bool minimised = false;
    bool resized = false;
    bool input = false;    // the player pressed, moved or turned something (mouse, finger, key)
    bool exposed = false;  // the system asks for the picture again (the window was uncovered)
};

// There is no display to show a window on (thrown by the window's constructor).
class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DesktopWindow {
public:
    // Whether there is somewhere to show a window: an X or Wayland display, or a video
    // driver asked for by name in SDL_VIDEODRIVER (such as "offscreen", which draws into
    // memory). Without one SDL would fall back to drawing nowhere.
    static bool displayAvailable();

    // Opens the window and its context; throws NoDisplayError when SDL found no display and
    // fell back to a driver that shows nothing (offscreen, dummy) that SDL_VIDEODRIVER did not
    // ask for, std::runtime_error when anything else fails.
    explicit DesktopWindow(const WindowSettings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Reads every pending event: window changes are returned, the left mouse button (the
    // finger), Escape (the back key), Enter, Space, letters and digits (without Ctrl, Alt or
    // the system key), the wheel and two-finger pinches go to `input` (may be null), F11 and
    // Alt+Enter toggle full screen. A new drawing size (from the system or a switch of full screen
    // in this poll) is reported as `resized` by the poll that first sees it.
    WindowEvents poll(WindowInputListener* input);

    // Shows the frame, then waits until the driver has finished drawing the one before it.
    void swap();
    // Shows the picture (a PNG) as the window's and the task bar's icon; false, with a
    // warning logged, when it cannot be read.
    bool setIcon(const std::filesystem::path& picture);
    // Full screen on the desktop's own resolution, or back to the window's size before it
    // (the size asked for, for a window that opened full screen).
    void setFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // The window's size in points when it is not full screen (the size it returns to).
    int windowedWidth() const { return fullscreen_ ? windowedW_ : winW_; }
    int windowedHeight() const { return fullscreen_ ? windowedH_ : winH_; }
    // The swap waits for the screen's refresh (asked for and granted by the driver).
    bool vsync() const { return vsync_; }

    // Size of the drawing surface in pixels.
    int drawableWidth() const { return drawW_; }
    int drawableHeight() const { return drawH_; }
    // Name of the OpenGL implementation ("llvmpipe (LLVM 15.0.7, 256 bits)").
    const std::string& glRenderer() const { return glRenderer_; }

private:
    // SDL's video system, started for the window's lifetime (the first member: it stops last).
    struct VideoSystem {
        VideoSystem();
        ~VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };
    struct WindowCloser {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;  // an SDL_GLContext
    };

    void open(const WindowSettings& settings, int msaa);
    void refreshSize();
    Vec2 toScreen(int x, int y) const;  // window points (origin top-left) -> drawing pixels (origin bottom-left)

    VideoSystem video_;
    std::unique_ptr<SDL_Window, WindowCloser> window_;
    std::unique_ptr<void, ContextDeleter> context_;  // deleted before the window it was made for
    bool fullscreen_ = false;
    int winW_ = 0, winH_ = 0, drawW_ = 0, drawH_ = 0;
    int windowedW_ = 0, windowedH_ = 0;  // the window's size to return to from full screen
    int reportedW_ = 0, reportedH_ = 0;  // the drawing size the last poll reported
    bool focused_ = true, minimised_ = false;  // after the events read so far
    bool vsync_ = false;
    // The first two fingers on a touch screen (SDL finger ids, positions in drawing pixels).
    struct Finger {
        long long id = -1;
        Vec2 at;
    };
    Finger fingers_[2];
    void fingerEvent(const SDL_Event& e, WindowInputListener* input);
    std::string glRenderer_;
    void* inFlight_ = nullptr;  // the fence (GLsync) of the frame last shown
};

}  // namespace engine
