// emberdeep-save: shows the JSON inside a save file, or turns a JSON file into save-file text,
// for players who want to look into their saves and for us while testing.
//
//     emberdeep-save decode ~/.local/share/emberdeep/Player.json
//     emberdeep-save encode player.json > ~/.local/share/emberdeep/Player.json
//
// Output is written only when the whole input was understood, exactly as it is (no line break
// added), so that encode's output is a save file byte for byte. Exit codes: 0 done, 1 the file
// could not be read or understood, 2 wrong usage.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/storage/Aes.h"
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

bool isJson(std::string_view text) { return nlohmann::json::accept(text.begin(), text.end()); }

int run(std::string_view command, const std::string& file) {
    std::string input;
    try {
        input = engine::readTextFile(file);
    } catch (const engine::StorageError& e) {
        std::cerr << "emberdeep-save: " << e.what() << "\n";
        return kBadInput;
    }
    if (input.empty()) return inputError(file, "the file is empty");

    std::string output;
    if (command == "decode") {
        try {
            output = engine::AES::Decrypt(input);
        } catch (const engine::CipherError& e) {
            return inputError(file, std::string("not a save file: ") + e.what());
        }
        if (!isJson(output)) return inputError(file, "not a save file: the deciphered text is not JSON (wrong key or altered file)");
    } else {
        if (!isJson(input)) return inputError(file, "not a JSON text");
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
