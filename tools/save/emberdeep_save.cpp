// emberdeep-save: shows the JSON inside a save file, or turns a JSON file into save-file text,
// for players who want to look into their saves and for us while testing.
//
//     emberdeep-save decode ~/.local/share/emberdeep/Player.json
//     emberdeep-save encode player.json > ~/.local/share/emberdeep/Player.json
//     some-command | emberdeep-save decode -
//
// FILE may be a pipe or a device; "-" reads standard input.
// Output is written only when the whole input was understood, exactly as it is (no line break
// added), so that encode's output is a save file byte for byte. Exit codes: 0 done, 1 the file
// could not be read or understood, 2 wrong usage.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Aes.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/TextFile.h"

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageText =
    "Usage: emberdeep-save decode FILE   print the JSON text inside the save file FILE\n"
    "       emberdeep-save encode FILE   print the save-file text of the JSON file FILE\n"
    "       emberdeep-save --help        show this help\n"
    "\n"
    "FILE may be a pipe; - reads standard input.\n"
    "Nothing is printed unless the whole file was understood. Exit status: 0 done,\n"
    "1 the file is missing, empty or broken, 2 wrong usage.\n";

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

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsageText;
        return kOk;
    }
    if (argc < 2) return usageError("a command is needed");
    const std::string_view command = argv[1];
    if (command != "decode" && command != "encode") return usageError("unknown command '" + std::string(command) + "'");
    if (argc != 3) return usageError(std::string(command) + " needs exactly one FILE");
    return run(command, argv[2]);
}
