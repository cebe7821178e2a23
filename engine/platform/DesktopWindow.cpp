#include "engine/platform/DesktopWindow.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {
// The character a key stands for in the game (SDL's key codes of letters and digits are those
// characters, after the keyboard's layout), 0 for keys it does not take and keys pressed with
// Ctrl, Alt or the system key held (the desktop's own shortcuts).
char keyCharacter(SDL_Keycode k, Uint16 mod) {
    if ((mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return 0;
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return '\r';
    if (k == SDLK_SPACE) return ' ';
    if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<char>(k);
    return 0;
}

// The longest wait for a frame's drawing before the next one starts anyway.
constexpr GLuint64 kFrameWaitNanoseconds = 1'000'000'000;
}  // namespace

DesktopWindow::VideoSystem::VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // A display named but not there (DISPLAY=:7 with no X server) makes SDL fall back to a
    // driver that shows nothing: the game would run unseen until killed. Only a player who
    // asked for such a driver by name gets it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool showsNothing = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (showsNothing && !(asked && *asked)) {
        const std::string fellBack = driver;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplayError("no display could be opened (SDL fell back to its " + fellBack + " driver)");
    }
}

// SDL counts the starts of each subsystem; this ends the one the constructor made.
DesktopWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void DesktopWindow::WindowCloser::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void DesktopWindow::ContextDeleter::operator()(void* context) const { SDL_GL_DeleteContext(context); }

bool DesktopWindow::displayAvailable() {
#if defined(__linux__) || defined(__FreeBSD__)
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
#else
    return true;  // the system's own window manager is always there
#endif
}

DesktopWindow::DesktopWindow(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Smoothed edges (4x multisampling) unless the OpenGL is a software renderer, where
    // they would cost several times the frame; EMBERDEEP_MSAA=N decides instead.
    const char* msaaEnv = std::getenv("EMBERDEEP_MSAA");
    const int msaa = msaaEnv ? std::atoi(msaaEnv) : 4;
    // Opened as a window and then switched, so that full screen is reached one way only.
    WindowSettings windowed = settings;
    windowed.fullscreen = false;
    open(windowed, msaa);
    const bool software = glRenderer_.find("llvmpipe") != std::string::npos || glRenderer_.find("softpipe") != std::string::npos;
    if (!msaaEnv && msaa > 0 && software) open(windowed, 0);
    refreshSize();
    if (settings.fullscreen) setFullscreen(true);
    windowedW_ = settings.width;
    windowedH_ = settings.height;
    refreshSize();
    reportedW_ = drawW_;
    reportedH_ = drawH_;
    Log::info("Window " + std::to_string(winW_) + "x" + std::to_string(winH_) + " (" + std::to_string(drawW_) + "x" +
              std::to_string(drawH_) + " pixels) on " + glRenderer_ + " with " + SDL_GetCurrentVideoDriver() +
              (vsync_ ? ", vsync" : ", no vsync"));
}

// Opens the window and its context, closing any opened before (the context first).
void DesktopWindow::open(const WindowSettings& settings, int msaa) {
    if (inFlight_) glDeleteSync(static_cast<GLsync>(inFlight_));
    inFlight_ = nullptr;
    context_.reset();
    window_.reset();
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 0 ? msaa : 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.width, settings.height, flags));
    if (!window_) {
        // Some drivers offer no multisampling; try again without it.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags));
    }
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    fullscreen_ = false;
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    if (!context_) throw std::runtime_error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW built for GLX reports a missing display under EGL (SDL's offscreen driver) but
    // the entry points it loaded still work there.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY)
        throw std::runtime_error(std::string("cannot load OpenGL: ") + reinterpret_cast<const char*>(glewGetErrorString(glew)));
    while (glGetError() != GL_NO_ERROR) {
    }
    // Adaptive vsync (-1) first, plain vsync next; a driver that has neither shows at once.
    vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync_) SDL_GL_SetSwapInterval(0);
    if (settings.minWidth > 0 && settings.minHeight > 0) SDL_SetWindowMinimumSize(window_.get(), settings.minWidth, settings.minHeight);
    if (const GLubyte* r = glGetString(GL_RENDERER)) glRenderer_ = reinterpret_cast<const char*>(r);
}

DesktopWindow::~DesktopWindow() {
    if (inFlight_) glDeleteSync(static_cast<GLsync>(inFlight_));  // while its context lives
}

void DesktopWindow::refreshSize() {
    SDL_GetWindowSize(window_.get(), &winW_, &winH_);
    SDL_GL_GetDrawableSize(window_.get(), &drawW_, &drawH_);
    if (drawW_ <= 0 || drawH_ <= 0) {
        drawW_ = winW_;
        drawH_ = winH_;
    }
}

Vec2 DesktopWindow::toScreen(int x, int y) const {
    const float sx = winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1.0f;
    const float sy = winH_ > 0 ? static_cast<float>(drawH_) / static_cast<float>(winH_) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(drawH_) - static_cast<float>(y) * sy};
}

void DesktopWindow::setFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        windowedW_ = winW_;
        windowedH_ = winH_;
        // The window first covers its display by itself: without a window manager (a bare X
        // server) the full-screen request alone leaves the window as it was.
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &display) == 0) {
            SDL_SetWindowPosition(window_.get(), display.x, display.y);
            SDL_SetWindowSize(window_.get(), display.w, display.h);
        }
    }
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::warning(std::string("Full screen switch failed: ") + SDL_GetError());
        return;
    }
    // Not every system gives the window its old size back by itself.
    if (!on && windowedW_ > 0 && windowedH_ > 0) {
        SDL_SetWindowSize(window_.get(), windowedW_, windowedH_);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    fullscreen_ = on;
    refreshSize();
}

WindowEvents DesktopWindow::poll(WindowInputListener* input) {
    WindowEvents ev;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: ev.quit = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: refreshSize(); break;  // reported below
                    case SDL_WINDOWEVENT_CLOSE: ev.quit = true; break;
                    case SDL_WINDOWEVENT_EXPOSED: ev.exposed = true; break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN: {
                ev.input = true;
                const SDL_Keycode k = e.key.keysym.sym;
                const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
                if (e.key.repeat) break;
                if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) setFullscreen(!fullscreen_);
                else if ((k == SDLK_ESCAPE || k == SDLK_AC_BACK) && input) input->backKey();
                else if (const char c = keyCharacter(k, e.key.keysym.mod); c && input) input->key(c);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                ev.input = true;
                if (e.button.button == SDL_BUTTON_LEFT && input) input->pointerDown(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                ev.input = true;
                if (e.button.button == SDL_BUTTON_LEFT && input) input->pointerUp(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL:
                ev.input = true;
                // Fractions of a step from touchpads count too.
                if (input && e.wheel.preciseY != 0)
                    input->wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
                break;
            case SDL_MOUSEMOTION:
                ev.input = true;
                if (input) input->pointerMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                ev.input = true;
                fingerEvent(e, input);
                break;
            default: break;
        }
    }
    ev.focused = focused_;
    ev.minimised = minimised_;
    // The size may have changed without an event yet (a switch of full screen above).
    refreshSize();
    if (drawW_ != reportedW_ || drawH_ != reportedH_) {
        ev.resized = true;
        reportedW_ = drawW_;
        reportedH_ = drawH_;
    }
    return ev;
}

// The first finger also arrives as the mouse (SDL's touch-to-mouse events); here only the
// distance between the first two fingers is followed, as a pinch.
void DesktopWindow::fingerEvent(const SDL_Event& e, WindowInputListener* input) {
    const long long id = static_cast<long long>(e.tfinger.fingerId);
    const Vec2 at{e.tfinger.x * static_cast<float>(drawW_), (1.0f - e.tfinger.y) * static_cast<float>(drawH_)};
    Finger* finger = fingers_[0].id == id ? &fingers_[0] : fingers_[1].id == id ? &fingers_[1] : nullptr;
    const bool wasPinching = fingers_[0].id >= 0 && fingers_[1].id >= 0;
    if (e.type == SDL_FINGERDOWN && !finger) {
        for (Finger& f : fingers_)
            if (f.id < 0) {
                f = {id, at};
                break;
            }
    } else if (e.type == SDL_FINGERUP && finger) {
        *finger = {};
    } else if (e.type == SDL_FINGERMOTION && finger) {
        const float before = (fingers_[1].at - fingers_[0].at).length();
        finger->at = at;
        const float after = (fingers_[1].at - fingers_[0].at).length();
        if (wasPinching && input && before > 1.0f) input->pinch(after / before, (fingers_[0].at + fingers_[1].at) * 0.5f);
    }
    const bool pinching = fingers_[0].id >= 0 && fingers_[1].id >= 0;
    if (pinching != wasPinching && input) input->pinching(pinching);
}

// A driver whose swap shows nothing (SDL's offscreen driver) never makes the program wait for
// its drawing: frames would pile up inside the driver, each holding on to its buffers, and the
// memory grow by gigabytes at full speed. Waiting for the frame before this one keeps at most
// one frame in flight on every driver; where the swap waits for the screen it costs nothing.
void DesktopWindow::swap() {
    SDL_GL_SwapWindow(window_.get());
    if (inFlight_) {
        GLsync previous = static_cast<GLsync>(inFlight_);
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
        glDeleteSync(previous);
    }
    inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool DesktopWindow::setIcon(const std::filesystem::path& picture) {
    SDL_Surface* icon = picture.empty() ? nullptr : IMG_Load(picture.c_str());
    if (!icon) {
        Log::warning("No window icon: cannot read " + (picture.empty() ? std::string("(no file)") : picture.string()));
        return false;
    }
    SDL_SetWindowIcon(window_.get(), icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace engine
