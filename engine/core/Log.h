// Three-level log (information, warning, error) plus caught exceptions.
// Lines go to standard error (from a chosen level up: the game shows only warnings and worse
// there) and, once a log file is opened, to that file, every level. The file
// never grows without bound: past its size limit it is renamed to "<file>.1" (replacing the
// previous one) and a new file is started. When the file cannot be written (a full disk),
// standard error says so once and the log goes on without the file.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

class Log {
public:
    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message);
    // Logs a caught exception with the place it was caught.
    static void exception(const std::exception& e, std::string_view where = {});

    static void write(LogLevel level, std::string_view message);

    static constexpr std::uintmax_t kMaxFileBytes = 5 * 1024 * 1024;

    // Opens (appending) the log file; until then only standard error is written. A file that
    // cannot be opened is reported on standard error with the system's reason.
    static void openFile(const std::filesystem::path& file, std::uintmax_t maxFileBytes = kMaxFileBytes);
    static void closeFile();

    // Standard error can be silenced (tests); the file and the listener still receive lines.
    static void setEchoToStderr(bool echo);
    // The lowest level standard error shows (information by default).
    static void setStderrLevel(LogLevel lowest);

    // One listener sees every line; tests use it to check log messages.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static void setListener(Listener listener);
};

}  // namespace engine
