/*
 * Carries a script, a recording or both through a run in three steps. prepare() does what can fail
 * before the engine exists: reading, copying folders, testing the recording file and seeding.
 * start() then makes the player and recorder, once the screen size is known, and finish() closes
 * them and works out the exit status. The three must be called in that order, and once each.
 */
#include "app/ScriptRun.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Screen.h"
#include "engine/storage/DataFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged. An empty file counts as read and gives an empty text,
// since only a file that cannot be opened or a read error answers false.
bool readWhole(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

// Copies the files of a prepared folder over the run's folder.
bool copyFolder(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) {
        error = "the folder " + from.string() + " does not exist";
        return false;
    }
    fs::create_directories(to, ec);
    // Files of the same name are replaced, and files found only in the target stay. This call sets
    // ec anew, so the check below reports the copy's own result.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace

// Null has two meanings, nothing asked for or a problem, and only the error text tells them apart.
std::unique_ptr<ScriptRun> ScriptRun::prepare(const Options& options, std::string& error) {
    if (options.script.empty() && options.record.empty()) return nullptr;
    std::unique_ptr<ScriptRun> run(new ScriptRun());
    std::optional<unsigned long long> seed = options.seed;
    if (!options.script.empty()) {
        std::string text;
        if (!readWhole(options.script, text)) {
            error = "cannot read the play script " + options.script;
            return nullptr;
        }
        run->script_ = std::make_unique<engine::script::Script>();
        engine::script::Script& script = *run->script_;
        if (!engine::script::parse(text, options.script, script, error)) return nullptr;
        // The command line wins: --seed 7 with a script seed of 42 gives 7.
        if (!seed) seed = script.seed;
        // Prepared folders come next to the script. They overwrite files, so they are only
        // copied into folders named on the command line, never into the player's own.
        const fs::path here = fs::path(options.script).parent_path();
        struct Prepared {
            const std::optional<std::string>& folder;
            const std::string& target;
            const char* header;
            const char* flag;
        };
        for (const Prepared& p : {Prepared{script.data, options.dataDir, "data", "--data-dir"},
                                  Prepared{script.config, options.configDir, "config", "--config-dir"}}) {
            if (!p.folder) continue;
            if (p.target.empty()) {
                error = options.script + ": '# " + p.header + ":' copies files over the run's own; give " + p.flag +
                        " so that no saved game is overwritten";
                return nullptr;
            }
            std::string copyError;
            // The folder is taken relative to the script: "saves" named in tests/a.txt is read
            // from tests/saves. An absolute path replaces the script's folder altogether.
            if (!copyFolder(here / *p.folder, p.target, copyError)) {
                error = options.script + ": '# " + p.header + ": " + *p.folder + "': " + copyError;
                return nullptr;
            }
        }
        // Only a headless run takes the script's size; in a window start() merely warns when the
        // sizes differ.
        if (script.size && options.headless) engine::Screen::setSize(script.size->first, script.size->second);
    }
    if (!options.record.empty()) {
        // Two 32-bit draws fill the 64 bits: draws of 1 and 2 give 0x100000002.
        if (!seed) seed = (static_cast<unsigned long long>(std::random_device{}()) << 32) ^ std::random_device{}();
        // Creates or empties the file at once, so a path that cannot be written stops the run
        // before it begins. The recorder is given the same path later.
        if (!std::ofstream(options.record, std::ios::out | std::ios::trunc)) {
            error = "cannot write the recording " + options.record;
            return nullptr;
        }
        run->recordFile_ = options.record;
        // The size line must stay last, because start() replaces the last entry.
        run->recordHeader_ = {
            "# A play script recorded by emberdeep " EMBER_VERSION ". Replay it from the same saved game and",
            "# settings with: emberdeep --script FILE (add --headless to replay it without a window).",
            "# seed: " + std::to_string(*seed),
            "# size: " + std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height()),
        };
    }
    if (seed) engine::Random::seed(*seed);
    return run;
}

ScriptRun::~ScriptRun() = default;

void ScriptRun::start(const Window& window) {
    if (!recordFile_.empty()) {
        // The window's size is known now.
        recordHeader_.back() =
            "# size: " + std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
        recorder_ = std::make_unique<engine::script::InputRecorder>(recordFile_, recordHeader_);
        // Dropping the recorder while recordFile_ stays set is how finish() learns that the
        // recording failed.
        if (!recorder_->ok()) recorder_.reset();
    }
    if (script_) {
        if (script_->size && (script_->size->first != engine::Screen::width() || script_->size->second != engine::Screen::height()))
            engine::Log::warning(script_->file + " was made for a " + std::to_string(script_->size->first) + "x" +
                                 std::to_string(script_->size->second) + " screen; points may land elsewhere");
        // The script's contents move into the player, so nothing may read them from script_
        // afterwards. The pointer itself stays set, which keeps playsScript() true.
        player_ = std::make_unique<engine::script::ScriptPlayer>(std::move(*script_));
        if (window.screenshot) player_->setScreenshotWriter(window.screenshot);
        if (window.keys) player_->setWindowKeys(window.keys);
    }
}

// A second call after a recorded run would find no recorder and answer 1.
int ScriptRun::finish(bool gameQuit) {
    int code = 0;
    if (player_) {
        player_->runEnded(gameQuit);
        code = player_->failed() ? 1 : 0;
        player_.reset();
    }
    if (recorder_) {
        recorder_->finish();
        recorder_.reset();
    } else if (!recordFile_.empty()) {
        code = 1;  // the recording could not be written (logged when it was opened)
    }
    return code;
}

}  // namespace app
