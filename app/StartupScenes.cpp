/*
 * Watches the first two scene loads through a listener and keeps the first problem found as text.
 * The scene manager's own load problem comes before an unknown component type from the collector,
 * and once the text is set later checks leave it alone.
 */
#include "app/StartupScenes.h"

#include <iostream>

#include "engine/core/Resources.h"

namespace app {

StartupScenes::StartupScenes(engine::SceneManager& scenes)
    : scenes_(scenes), problems_(std::make_unique<engine::ContentProblems::Collector>()) {
    listener_ = scenes_.addLoadedListener([this](engine::Scene&) {
        // Loads after the second are not part of starting up, so their problems never count.
        if (++loads_ > 2) return;
        if (failure_.empty()) failure_ = scenes_.lastLoadProblem();
        if (failure_.empty() && problems_)
            for (const std::string& problem : problems_->problems())
                if (problem.find("Unknown component type") != std::string::npos) {
                    failure_ = problem;
                    break;
                }
        if (loads_ == 2) problems_.reset();
    });
}

// The listener captures this, so it must not outlive the object.
StartupScenes::~StartupScenes() { scenes_.removeLoadedListener(listener_); }

int StartupScenes::report() const {
    std::cerr << "emberdeep: cannot start: " << failure_;
    // A scene missing from the content found is a broken or partial copy of the game.
    if (failure_.rfind("Scene not found", 0) == 0)
        if (const auto roots = engine::Resources::defaultRoots(); !roots.empty())
            std::cerr << " in " << (roots.front() / "Scenes").string()
                      << ": reinstall the game, or set EMBERDEEP_ROOT to a folder that holds the whole content/ and assets/";
    std::cerr << '\n';
    return 1;
}

}  // namespace app
