// An optional window for samples. Run a sample with "--window picture.png" and it draws its
// frames in a desktop window (under Xvfb on a machine without a screen) and writes its last
// frame as a picture; without the flag, or in a build without the desktop library, it runs
// headless as before.
//
//   SampleView view(argc, argv);
//   Engine engine(view.config());
//   view.attach(engine);
//   ... each frame: engine.frame(); view.present();
//   return view.finish() && ok ? 0 : 1;
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"

class SampleView {
public:
    SampleView(int argc, char** argv);
    ~SampleView();
    SampleView(const SampleView&) = delete;
    SampleView& operator=(const SampleView&) = delete;

    bool windowed() const { return impl_ != nullptr; }
    engine::EngineConfig config() const;
    // Puts the renderer on the engine (windowed runs only).
    void attach(engine::Engine& engine);
    // Shows the frame just drawn.
    void present();
    // Writes the picture; false when it was asked for and could not be made.
    bool finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string picture_;
    bool failed_ = false;
};
