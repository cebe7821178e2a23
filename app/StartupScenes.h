// The game cannot start when its first scene, or the scene that one opens (the village), cannot
// be built: rather than an empty screen, the run ends at once with exit status 1 and the
// problem on standard error, without the quit notification (nothing was loaded, so nothing
// may be saved over the player's files).
#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace app {

class StartupScenes {
public:
    explicit StartupScenes(engine::SceneManager& scenes);
    ~StartupScenes();
    StartupScenes(const StartupScenes&) = delete;
    StartupScenes& operator=(const StartupScenes&) = delete;

    bool failed() const { return !failure_.empty(); }
    // Says why on standard error; returns the exit status 1.
    int report() const;

private:
    engine::SceneManager& scenes_;
    int listener_ = 0;
    int loads_ = 0;
    std::string failure_;
};

}  // namespace app
