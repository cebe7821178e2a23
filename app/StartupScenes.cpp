#include "app/StartupScenes.h"

#include <iostream>

namespace app {

StartupScenes::StartupScenes(engine::SceneManager& scenes) : scenes_(scenes) {
    listener_ = scenes_.addLoadedListener([this](engine::Scene&) {
        if (++loads_ <= 2 && failure_.empty()) failure_ = scenes_.lastLoadProblem();
    });
}

StartupScenes::~StartupScenes() { scenes_.removeLoadedListener(listener_); }

int StartupScenes::report() const {
    std::cerr << "emberdeep: cannot start: " << failure_ << '\n';
    return 1;
}

}  // namespace app
