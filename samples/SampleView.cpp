/*
 * Gives a sample a window and a closing picture when the command line asks for them, and otherwise
 * leaves it headless. The constructor decides by making impl_ or not, and the later calls test
 * that pointer. A window that was asked for but could not be had lets the sample run on, and
 * finish then answers false.
 */
#include "SampleView.h"

#include <cstdio>
#include <cstring>

#ifdef EMBER_SAMPLE_WINDOW
#include "engine/platform/DesktopSession.h"
#include "engine/platform/DesktopWindow.h"
#include "engine/platform/GlRenderer.h"
#include "engine/scene/Screen.h"
#endif

struct SampleView::Impl {
#ifdef EMBER_SAMPLE_WINDOW
    // Declared before the window, so it is made first and destroyed last.
    engine::DesktopSession session;
    engine::DesktopWindow window{engine::WindowSettings{}};
    engine::GlRenderer* renderer = nullptr;
#endif
};

SampleView::SampleView(int argc, char** argv) {
    // Stops one short of the end, so a last "--window" with no file name after it is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--window") == 0) picture_ = argv[i + 1];
    if (picture_.empty()) return;
#ifdef EMBER_SAMPLE_WINDOW
    try {
        impl_ = std::make_unique<Impl>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "no window: %s\n", e.what());
        failed_ = true;
    }
#else
    std::fprintf(stderr, "this build has no desktop window\n");
    failed_ = true;
#endif
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SampleView::~SampleView() = default;

engine::EngineConfig SampleView::config() const {
    engine::EngineConfig c;
    c.headless = !impl_;
    return c;
}

void SampleView::attach(engine::Engine& engine) {
#ifdef EMBER_SAMPLE_WINDOW
    if (!impl_) return;
    // The engine owns the renderer and impl_ only borrows it, so finish must run while the engine
    // lives.
    impl_->renderer = &engine.setService(std::make_unique<engine::GlRenderer>());
    impl_->renderer->setSurfaceSize(impl_->window.drawableWidth(), impl_->window.drawableHeight());
    engine::Screen::setSize(impl_->window.drawableWidth(), impl_->window.drawableHeight());
#else
    (void)engine;
#endif
}

void SampleView::present() {
#ifdef EMBER_SAMPLE_WINDOW
    if (!impl_) return;
    impl_->window.poll(nullptr);
    impl_->window.swap();
#endif
}

bool SampleView::finish() {
#ifdef EMBER_SAMPLE_WINDOW
    if (impl_ && impl_->renderer) {
        // Drawn anew for the picture, since a swap can leave the back buffer undefined.
        impl_->renderer->drawFrame();
        if (!impl_->renderer->writeScreenshot(picture_)) {
            std::fprintf(stderr, "could not write %s\n", picture_.c_str());
            return false;
        }
        std::printf("picture written to %s\n", picture_.c_str());
    }
#endif
    return !failed_;
}
