// emberdeep-save: shows the JSON inside a save file, or turns a JSON file into save-file text,
// for players who want to look into their saves and for us while testing.
//
//     emberdeep-save decode ~/.local/share/emberdeep/Player.json
//     emberdeep-save encode player.json > ~/.local/share/emberdeep/Player.json
//     some-command | emberdeep-save decode -
//     emberdeep-save check ~/.local/share/emberdeep
//
// FILE may be a pipe or a device; "-" reads standard input.
// Output is written only when the whole input was understood, exactly as it is (no line break
// added), so that encode's output is a save file byte for byte. check says for each of the nine
// save files of a data folder what the game would do with it, and why. Exit codes: 0 done
// (check: every present file loads as it is), 1 the file could not be read or understood
// (check: some file would not load, would need repairs or is not a file), 2 wrong usage.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Aes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/TextFile.h"
#include "engine/storage/FileSet.h"
#include "game/core/Content.h"
#include "game/core/Mission.h"
#include "game/player/RecordCheck.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveFiles.h"
#include "game/player/SaveSet.h"

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "Usage: emberdeep-save decode FILE   print the JSON text inside the save file FILE\n"
    "       emberdeep-save encode FILE   print the save-file text of the JSON file FILE\n"
    "       emberdeep-save check DIR     say for each save file in the data folder DIR\n"
    "                                    what the game would do with it: load it, repair\n"
    "                                    it, keep it aside, or save nothing until it can\n"
    "                                    be read; and finish or drop a stopped save\n"
    "       emberdeep-save --help        show this help\n"
    "\n"
    "FILE may be a pipe; - reads standard input.\n"
    "decode and encode print nothing unless the whole file was understood. Exit status:\n"
    "0 done (check: every save file present loads as it is), 1 the file is missing,\n"
    "empty or broken (check: a save file would not load, needs repairs or is no file),\n"
    "2 wrong usage.\n";

int usageError(std::string_view message) {
    std::cerr << "emberdeep-save: " << message << "\n" << kUsageText;
    return kUsage;
}

int inputError(const std::string& file, std::string_view message) {
    std::cerr << "emberdeep-save: " << file << ": " << message << "\n";
    return kBadInput;
}

bool isJson(std::string_view text) { return engine::isJsonText(text); }

// The whole input: a regular file, a pipe or a device, or standard input for "-".
std::string readInput(const std::string& file) {
    if (file == "-") return engine::readAll(STDIN_FILENO, "standard input");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw engine::StorageError("cannot open " + file + ": " + std::strerror(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        throw engine::StorageError("cannot read " + file + ": " + std::strerror(EISDIR));
    return engine::readAll(fd, file);
}

int run(std::string_view command, const std::string& file) {
    std::string input;
    try {
        input = readInput(file);
    } catch (const engine::StorageError& e) {
        std::cerr << "emberdeep-save: " << e.what() << "\n";
        return kBadInput;
    }
    const std::string name = file == "-" ? "standard input" : file;
    if (input.empty()) return inputError(name, "the file is empty");

    std::string output;
    if (command == "decode") {
        try {
            output = engine::AES::Decrypt(input);
        } catch (const engine::CipherError& e) {
            return inputError(name, std::string("not a save file: ") + e.what());
        }
        if (!isJson(output)) return inputError(name, "not a save file: the deciphered text is not JSON (wrong key or altered file)");
    } else {
        if (!isJson(input)) return inputError(name, "not a JSON text");
        output = engine::AES::Encrypt(input);
    }
    std::fwrite(output.data(), 1, output.size(), stdout);
    if (std::fflush(stdout) != 0) {
        std::perror("emberdeep-save: cannot write the output");
        return kBadInput;
    }
    return kOk;
}

// One line per save file, saying what the game would do with it at its next start, by the
// game's own steps: what stands there (a file, a folder, a pipe, a link to nothing, a file
// that cannot be read), whether it loads, and each repair the game would make (on lines of
// their own). Item kinds, worn items and station recipes are checked against the installed
// game's item table when its content is found (against the enumerations otherwise); slot
// positions against the goods lists, plots against the village's farm, the mission counter
// against the missions. The team's hero must be one the heroes file has recruited. A save
// stopped after its commit is checked as the game will find it once it has finished it.
int check(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "emberdeep-save: " << folder.string() << ": not a folder\n";
        return kBadInput;
    }
    engine::Log::setEchoToStderr(false);  // the content's own log lines are not the answer
    engine::Engine content;
    game::Content::Init();
    if (game::Content::ItemData.empty()) std::cout << "(the game's content was not found: item kinds are checked by number only)\n";
    else game::Mission::Init();
    bool sound = true;

    // A save stopped between its commit and the end of its renames: its files are found beside
    // their places until the game finishes it.
    std::map<std::string, std::string> pending;  // save file -> its temporary file
    const std::filesystem::path mark = folder / game::kSaveSetMark;
    if (game::LookAtSaveFile(mark).Kind != game::SaveFileKind::Missing) {
        try {
            std::string names;
            for (const engine::CommittedFile& file : engine::readCommitMark(mark)) {
                if (game::LookAtSaveFile(folder / file.temporary).Kind == game::SaveFileKind::Missing) continue;
                pending[file.target] = file.temporary;
                names += " " + file.target;
            }
            std::cout << game::kSaveSetMark << ": a save was stopped after its commit; the game finishes it at its start"
                      << (names.empty() ? std::string(" (every file is in place already)") : ", putting in place:" + names) << "\n";
        } catch (const engine::StorageError& e) {
            std::cout << game::kSaveSetMark << ": " << e.what() << "; the game would set it aside as " << game::kSaveSetMark
                      << ".bad and keep the save files as they are\n";
            sound = false;
        }
    }
    int stale = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (const game::SaveFileInfo& info : game::kSaveFiles) {
            const std::string target(info.Name.substr(1));
            const auto it = pending.find(target);
            if (engine::isTemporaryFileOf(name, target) && (it == pending.end() || it->second != name)) ++stale;
        }
    }
    if (stale > 0)
        std::cout << stale << " temporary file(s) of a save stopped before its commit; the game removes them at its start\n";

    const auto located = [&](const std::string& name) {
        const auto it = pending.find(name);
        return folder / (it == pending.end() ? name : it->second);
    };
    const auto recruited = game::RecruitedInHeroesFile(located(game::GameData::HeroesOutputPath + 1));
    for (const game::SaveFileInfo& info : game::kSaveFiles) {
        const std::string name(info.Name.substr(1));
        const std::string label = name + (pending.contains(name) ? " (once the stopped save is finished)" : "");
        const game::FoundSaveFile found = game::FindSaveFile(located(name));
        if (found.Kind == game::SaveFileKind::Missing) {
            std::cout << label << ": missing; the game starts this part anew\n";
            continue;
        }
        if (found.Kind == game::SaveFileKind::Unreadable) {
            sound = false;
            std::cout << label << ": cannot be read (" << found.Reason
                      << "); the game would load nothing from it and save nothing at all until it can be read\n";
            continue;
        }
        if (game::IsNotAFile(found.Kind)) {
            sound = false;
            std::cout << label << ": is " << game::DescribeFound(found) << ", not a save file; the game would move it aside as "
                      << name << ".broken-<date>-<time> and start this part anew\n";
            continue;
        }
        game::RecordCheck record = game::SaveRecordCheck(info.Id);
        record.HeroRecruited = recruited;
        std::string reason;
        try {
            game::CheckSaveRecord(info.Id, engine::AES::Decrypt(found.Text), record);
        } catch (const engine::CipherError& e) {
            reason = std::string("not a save file: ") + e.what();
        } catch (const engine::JsonError& e) {
            reason = std::string("the deciphered text is not this record: ") + e.what();
        }
        if (!reason.empty()) {
            sound = false;
            std::cout << label << ": would NOT load (" << reason << "); the game would keep it aside and start this part anew\n";
        } else if (!record.Repairs().empty()) {
            sound = false;
            std::cout << label << ": would load with " << record.Repairs().size() << " repair(s), keeping the original aside:\n";
            for (const std::string& repair : record.Repairs()) std::cout << "  " << repair << "\n";
        } else {
            std::cout << label << ": would load\n";
        }
    }
    // Files the game kept aside earlier, for bug reports.
    for (const std::string& name : game::BrokenCopiesIn(folder)) std::cout << "kept aside earlier: " << name << "\n";
    std::cout.flush();
    return sound ? kOk : kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsageText;
        return kOk;
    }
    if (argc < 2) return usageError("a command is needed");
    const std::string_view command = argv[1];
    if (command != "decode" && command != "encode" && command != "check")
        return usageError("unknown command '" + std::string(command) + "'");
    if (argc != 3) return usageError(std::string(command) + (command == "check" ? " needs exactly one DIR" : " needs exactly one FILE"));
    if (command == "check") return check(argv[2]);
    return run(command, argv[2]);
}
