// The game cannot start when its first scene, or the scene that one opens (the village), cannot
// be built, or holds a component of a type the game does not know (the start-up would wait for
// it for ever): rather than an empty screen, the run ends at once with exit status 1 and the
// problem on standard error, without the quit notification (nothing was loaded, so nothing
// may be saved over the player's files).
#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentProblems.h"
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
    // Gathers the problems met while the two start-up scenes are built.
    std::unique_ptr<engine::ContentProblems::Collector> problems_;
};

}  // namespace app
