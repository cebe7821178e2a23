/*
 * Watches the first two scene loads and keeps the first problem that must stop the start-up; the
 * run loops ask failed() and print it through report().
 */
#include "app/StartupScenes.h"

#include <iostream>

namespace app {

StartupScenes::StartupScenes(engine::SceneManager& scenes)
    : scenes_(scenes), problems_(std::make_unique<engine::ContentProblems::Collector>()) {
    listener_ = scenes_.addLoadedListener([this](engine::Scene&) {
        if (++loads_ > 2) return;
        if (failure_.empty()) failure_ = scenes_.lastLoadProblem();
        if (failure_.empty() && problems_)
            for (const std::string& problem : problems_->problems())
                if (problem.find("Unknown component type") != std::string::npos) {
                    failure_ = problem;
                    break;
                }
        // Later loads return at the count above, so the collector has no more use.
        if (loads_ == 2) problems_.reset();
    });
}

StartupScenes::~StartupScenes() { scenes_.removeLoadedListener(listener_); }

int StartupScenes::report() const {
    std::cerr << "emberdeep: cannot start: " << failure_ << '\n';
    return 1;
}

}  // namespace app
