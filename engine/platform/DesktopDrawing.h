// Everything that draws a desktop frame, set up on one engine: the OpenGL scene renderer and
// the SDL_ttf fonts as the engine's services (the fonts are its text measurements), and the
// interface renderer drawn over the scene every frame. Needs the window's OpenGL context.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/GlUiRenderer.h"

namespace engine {

class DesktopDrawing {
public:
    DesktopDrawing(Engine& engine, const DesktopWindow& window);
    ~DesktopDrawing();  // takes the interface off the renderer
    DesktopDrawing(const DesktopDrawing&) = delete;
    DesktopDrawing& operator=(const DesktopDrawing&) = delete;

    GlRenderer& renderer() { return renderer_; }
    // Follows the window's drawable size after it changed: the renderer's surface and the
    // screen size the interface and the cameras lay out for.
    void resize(const DesktopWindow& window);

private:
    GlRenderer& renderer_;
    std::unique_ptr<GlUiRenderer> interface_;
};

}  // namespace engine
