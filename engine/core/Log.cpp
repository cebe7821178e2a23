/*
 * Sends each log message to up to three places: standard error, an append-only file and a
 * listener. The public calls all end in Log::write, which works on one shared LogState that the
 * open, close and setter functions change. File lines pass through writeToFile, which rotates the
 * file when the next line would exceed the size limit. A file failure closes the descriptor, and
 * file output then stays off until openFile is called again, while the other outputs carry on.
 */
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

struct LogState {
    // -1 means no file is open; write and writeToFile test this before touching the file.
    int fd = -1;
    std::filesystem::path path;
    std::uintmax_t size = 0;  // bytes in the current file
    std::uintmax_t maxBytes = Log::kMaxFileBytes;
    bool echo = true;
    LogLevel echoFrom = LogLevel::Info;
    Log::Listener listener;
};

LogState& state() {
    // Built on first use, so logging from another file's static initialiser still finds a
    // constructed state.
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void closeFd(LogState& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
}

// Opens s.path for appending; false (and errno set) when it cannot be opened.
bool openFd(LogState& s) {
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (s.fd < 0) return false;
    struct stat info {};
    // Text left from an earlier run counts towards the limit, since the file is opened for
    // appending.
    s.size = ::fstat(s.fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

// The file stops taking lines; said once on standard error, whatever the echo setting.
void stopFile(LogState& s, const char* what, int error) {
    std::cerr << "[warning] log file " << s.path.string() << " stopped: " << what << ": " << std::strerror(error)
              << "; the log goes on on standard error only\n";
    closeFd(s);
}

// Starts a new file, keeping the full one as "<file>.1".
void rotate(LogState& s) {
    closeFd(s);
    std::filesystem::path previous = s.path;
    previous += ".1";
    // ENOENT only means there is no current file to keep, so a new one is still opened. An
    // existing ".1" file is replaced by the rename.
    if (std::rename(s.path.c_str(), previous.c_str()) != 0 && errno != ENOENT) {
        stopFile(s, "cannot start a new file", errno);
        return;
    }
    if (!openFd(s)) stopFile(s, "cannot start a new file", errno);
}

void writeToFile(LogState& s, std::string_view line) {
    // With a limit of 100 and 90 bytes used, a 10-byte line still fits but an 11-byte line rotates
    // first. An empty file is never rotated here, so a line longer than the limit is written
    // whole.
    if (s.size > 0 && s.size + line.size() > s.maxBytes) rotate(s);
    // Rotation may have failed and closed the file.
    if (s.fd < 0) return;
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        // write may accept only part of the line, so the loop continues from the first unwritten
        // byte.
        const ssize_t written = ::write(s.fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            stopFile(s, "cannot write", errno);
            return;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
        s.size += static_cast<std::uintmax_t>(written);
    }
}

}  // namespace

void Log::info(std::string_view message) { write(LogLevel::Info, message); }
void Log::warning(std::string_view message) { write(LogLevel::Warning, message); }
void Log::error(std::string_view message) { write(LogLevel::Error, message); }

void Log::exception(const std::exception& e, std::string_view where) {
    std::string text = where.empty() ? std::string() : std::string(where) + ": ";
    text += e.what();
    write(LogLevel::Exception, text);
}

void Log::write(LogLevel level, std::string_view message) {
    LogState& s = state();
    if (s.echo && level >= s.echoFrom) std::cerr << '[' << levelName(level) << "] " << message << '\n';
    if (s.fd >= 0) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        std::string line = stamp;
        line += " [";
        line += levelName(level);
        line += "] ";
        line += message;
        line += '\n';
        writeToFile(s, line);
    }
    // Runs whatever the echo setting and level, which filter standard error only.
    if (s.listener) s.listener(level, message);
}

void Log::openFile(const std::filesystem::path& file, std::uintmax_t maxFileBytes) {
    LogState& s = state();
    closeFd(s);
    s.path = file;
    s.maxBytes = maxFileBytes;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!openFd(s)) {
        // Saved first, because the stream output below may overwrite errno.
        const int error = errno;
        std::cerr << "[warning] cannot open log file " << file.string() << ": " << std::strerror(error) << '\n';
        return;
    }
    if (s.size >= s.maxBytes) rotate(s);
}

void Log::closeFile() { closeFd(state()); }
void Log::setEchoToStderr(bool echo) { state().echo = echo; }
void Log::setStderrLevel(LogLevel lowest) { state().echoFrom = lowest; }
void Log::setListener(Listener listener) { state().listener = std::move(listener); }

}  // namespace engine
