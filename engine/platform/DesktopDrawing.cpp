/*
 * Hands the renderer two callbacks that read the interface's draw list, one to draw it and one to
 * fingerprint it, and passes window sizes on.
 */
#include "engine/platform/DesktopDrawing.h"

#include "engine/platform/TtfText.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

DesktopDrawing::DesktopDrawing(Engine& engine, const DesktopWindow& window)
    : renderer_(engine.setService(std::make_unique<GlRenderer>())) {
    resize(window);
    auto& fonts = static_cast<TtfFonts&>(engine.setService<ui::TextMetrics>(std::make_unique<TtfFonts>()));
    interface_ = std::make_unique<GlUiRenderer>(fonts, renderer_);
    // Both callbacks look the UiSystem up on each call; while there is none, they draw and add
    // nothing.
    renderer_.setOverlay(
        [overlay = interface_.get()](int w, int h) {
            if (ui::UiSystem* system = ui::UiSystem::find()) overlay->draw(system->drawList(), w, h);
        },
        [](Fingerprint& f) {
            if (ui::UiSystem* system = ui::UiSystem::find()) system->drawList().addTo(f);
        });
}

// The overlay holds a raw pointer to interface_, so it is cleared before that member is freed.
DesktopDrawing::~DesktopDrawing() { renderer_.setOverlay({}); }

void DesktopDrawing::resize(const DesktopWindow& window) {
    renderer_.setSurfaceSize(window.drawableWidth(), window.drawableHeight());
    // The interface lays itself out for the new size in the coming frame, not a frame late.
    Screen::setSize(window.drawableWidth(), window.drawableHeight());
}

}  // namespace engine
