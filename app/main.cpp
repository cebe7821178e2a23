// The emberdeep executable: reads the command line, prepares the data folders and the
// log, and runs the game headless or in a window.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/ContentCheckRun.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/ScriptRun.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/TextFile.h"
#include "engine/ui/Canvas.h"
#include "game/GameSetup.h"
#include "game/player/GameData.h"
#include "game/player/SaveSet.h"
#include "game/services/PlayerSettings.h"

#ifdef EMBER_HAS_PLATFORM
#include "app/DesktopRun.h"
#endif

namespace app {

// A run that ended well but whose last save failed says so in its exit code.
int withSaveOutcome(int code) {
    if (code == 0 && game::GameData::LastSaveFailed()) {
        engine::Log::error("The last save failed: the game's progress since the last good save is lost");
        return kExitSaveFailed;
    }
    return code;
}

}  // namespace app

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "emberdeep: " << parsed.error << '\n' << app::tryHelp() << '\n';
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::cout << app::usage();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "emberdeep " << EMBER_VERSION << '\n';
        return 0;
    }

    if (engine::Resources::defaultRoots().empty()) {
        std::cerr << "emberdeep: cannot start: " << engine::Resources::missingContentProblem() << '\n';
        return 1;
    }

    if (!options.dataDir.empty()) engine::DataFolder::setData(options.dataDir);
    if (!options.configDir.empty()) engine::DataFolder::setConfig(options.configDir);
    // One game per data folder: a second copy would save over the first one's files. The
    // content check writes no saves and may run beside a game.
    std::optional<engine::FolderLock> lock;
    if (!options.checkContent) {
        lock.emplace(engine::DataFolder::data());
        if (lock->refused()) {
            std::cerr << "emberdeep: " << lock->problem() << '\n';
            return 1;
        }
    }
    // The terminal shows what needs a person's eye; the log file keeps everything.
    if (!options.verbose) engine::Log::setStderrLevel(engine::LogLevel::Warning);
    engine::Log::openFile(engine::DataFolder::stateFile("emberdeep.log"));
    // A save stopped after its commit is finished; writes cut short before it leave their
    // temporary files behind, which go (unless that save could not be finished: they are its
    // files). Nothing writes yet, and with the lock held no other copy does either.
    if (lock) {
        const bool saveFinished = game::FinishInterruptedSave();
        for (const auto& folder : {engine::DataFolder::data(), engine::DataFolder::config()}) {
            if (folder == engine::DataFolder::data() && !saveFinished) continue;
            if (const std::size_t removed = engine::removeStaleTemporaryFiles(folder))
                engine::Log::info("Removed " + std::to_string(removed) + " unfinished temporary files from " + folder.string());
        }
    }
    if (options.seed) engine::Random::seed(*options.seed);
    engine::ui::Canvas::setInterfaceScale(game::PlayerSettings::InterfaceScale());

    try {
        game::registerComponents();
        if (options.checkContent) return app::runContentCheck(std::cout);
        std::string scriptError;
        const auto script = app::ScriptRun::prepare(options, scriptError);
        if (!scriptError.empty()) {
            engine::Log::error(scriptError);
            return 1;
        }
        if (options.headless) return app::withSaveOutcome(app::runHeadless(options, script.get()));
#ifdef EMBER_HAS_PLATFORM
        return app::withSaveOutcome(app::runDesktop(options, script.get()));
#else
        std::cerr << "emberdeep: this build has no window support; use --headless\n";
        return 1;
#endif
    } catch (const std::exception& e) {
        engine::Log::exception(e, "main");
        return 1;
    }
}
