/*
 * Builds a headless engine, runs the game's content check while it exists, and turns the returned
 * list into printed lines, a summary and an exit status of 0 or 1.
 */
#include "app/ContentCheckRun.h"

#include <ostream>

#include "engine/core/Engine.h"
#include "game/core/ContentCheck.h"

namespace app {

int runContentCheck(std::ostream& out) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine eng(config);
    const auto problems = game::CheckContent();
    for (const auto& line : problems) out << line << '\n';
    if (problems.empty()) {
        out << "content check: no problems\n";
        return 0;
    }
    out << "content check: " << problems.size() << (problems.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

}  // namespace app
