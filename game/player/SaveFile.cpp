/*
 * Copies an unreadable save file to a free, time-stamped name beside it and leaves the original in
 * place. Failure is logged and returned as an empty path, not thrown.
 */
#include "game/player/SaveFile.h"

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace game {

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    // The stamp takes 15 characters and the terminating zero, well within 32.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

std::filesystem::path KeepBrokenFile(const std::filesystem::path& file) {
    const std::string base = file.string() + ".broken-" + UtcStamp();
    std::filesystem::path copy = base;
    std::error_code error;
    // Tries the bare stamp, then -2, -3 and so on, stopping at -1000. An error from exists also
    // ends the loop, and copy_file then decides.
    for (int n = 2; std::filesystem::exists(copy, error) && n < 1000; ++n) copy = base + "-" + std::to_string(n);
    // copy_file refuses to replace an existing file, so two saves in one second keep both copies.
    if (!std::filesystem::copy_file(file, copy, std::filesystem::copy_options::none, error)) {
        engine::Log::error("Cannot keep the broken save file " + file.string() + " aside as " + copy.string() + ": " +
                           error.message());
        return {};
    }
    engine::Log::warning("Kept the broken save file aside as " + copy.string());
    return copy;
}

}  // namespace game
