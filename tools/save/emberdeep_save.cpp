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
// save files of a data folder whether the game would load it, and why not. Exit codes: 0 done
// (check: every present file loads as it is), 1 the file could not be read or understood
// (check: some file would not load or would need repairs), 2 wrong usage.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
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
#include "game/core/Content.h"
#include "game/player/RecordCheck.h"
#include "game/player/SaveFiles.h"

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "Usage: emberdeep-save decode FILE   print the JSON text inside the save file FILE\n"
    "       emberdeep-save encode FILE   print the save-file text of the JSON file FILE\n"
    "       emberdeep-save check DIR     say for each save file in the data folder DIR\n"
    "                                    whether the game would load it, and why not\n"
    "       emberdeep-save --help        show this help\n"
    "\n"
    "FILE may be a pipe; - reads standard input.\n"
    "decode and encode print nothing unless the whole file was understood. Exit status:\n"
    "0 done (check: every save file present loads as it is), 1 the file is missing,\n"
    "empty or broken (check: a save file would not load or needs repairs), 2 wrong usage.\n";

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

// One line per save file; the repairs the game would make follow on lines of their own.
// Item kinds, worn items and station recipes are checked against the installed game's item
// table when its content is found (against the enumerations otherwise); positions in the
// panels only for sign, as the scene's slots are not at hand. The team's hero must be one the
// heroes file has recruited.
int check(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "emberdeep-save: " << folder.string() << ": not a folder\n";
        return kBadInput;
    }
    engine::Log::setEchoToStderr(false);  // the content's own log lines are not the answer
    engine::Engine content;
    game::Content::Init();
    const bool haveItems = !game::Content::ItemData.empty();
    if (!haveItems) std::cout << "(the game's content was not found: item kinds are checked by number only)\n";
    const auto recruited = game::RecruitedInHeroesFile(folder / (game::GameData::HeroesOutputPath + 1));
    bool sound = true;
    for (const game::SaveFileInfo& info : game::kSaveFiles) {
        const std::string name(info.Name.substr(1));
        const std::filesystem::path file = folder / name;
        if (!engine::fileExists(file)) {
            std::cout << name << ": missing; the game starts this part anew\n";
            continue;
        }
        std::string reason;
        game::RecordCheck record(name);
        if (haveItems) {
            record.ItemRecord = [](game::ItemType kind) { return game::Content::GetItemData(kind); };
            record.RecipeKnown = [](game::ItemType kind) { return game::Content::GetCombinationItem(kind) != nullptr; };
        }
        record.HeroRecruited = recruited;
        try {
            game::CheckSaveRecord(info.Id, engine::AES::Decrypt(engine::readTextFile(file)), record);
        } catch (const engine::StorageError& e) {
            reason = e.what();
        } catch (const engine::CipherError& e) {
            reason = std::string("not a save file: ") + e.what();
        } catch (const engine::JsonError& e) {
            reason = std::string("the deciphered text is not this record: ") + e.what();
        }
        if (!reason.empty()) {
            std::cout << name << ": would NOT load (" << reason << "); the game would keep it aside and start this part anew\n";
            sound = false;
        } else if (!record.Repairs().empty()) {
            std::cout << name << ": would load with " << record.Repairs().size() << " repair(s), keeping the original aside:\n";
            for (const std::string& repair : record.Repairs()) std::cout << "  " << repair << "\n";
            sound = false;
        } else {
            std::cout << name << ": would load\n";
        }
    }
    // Files the game kept aside earlier, for bug reports.
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().filename().string().find(".json.broken-") != std::string::npos) aside.push_back(entry.path().filename().string());
    std::sort(aside.begin(), aside.end());
    for (const std::string& name : aside) std::cout << "kept aside earlier: " << name << "\n";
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
