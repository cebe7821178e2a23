/*
 * Records named events, one timestamped line each, in a size-limited log file, or hands them to a
 * replacement sink when one is set. The static entry point cleans the name first, then picks the
 * sink; the file sink opens, appends and closes on every event. File failures end as logged
 * warnings.
 */
#include "engine/storage/Analytics.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

constexpr const char* kFileName = "analytics.log";

std::unique_ptr<AnalyticsSink>& customSink() {
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

std::string utcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return stamp;
}

// Keeps one event on one line: "a\nb" becomes "a_b". The unsigned cast matters, as bytes of 0x80
// and up could otherwise be negative and be replaced, spoiling UTF-8 names.
std::string cleanName(std::string_view eventName) {
    std::string name(eventName);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
    }
    return name;
}

}  // namespace

FileAnalyticsSink::FileAnalyticsSink(std::filesystem::path file, std::uintmax_t maxFileBytes)
    : file_(std::move(file)), maxBytes_(maxFileBytes) {}

void FileAnalyticsSink::send(std::string_view eventName) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::string line = utcTimestamp() + " " + std::string(eventName) + "\n";
    // A full file is kept as "<file>.1" and a new one started, as the log does.
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A missing file sets ec and skips this. With a limit of 100, 90 bytes plus a line of 20
    // starts a new file; an empty file takes even an oversized line. If the rename fails, the line
    // still goes to the old file.
    if (!ec && size > 0 && size + line.size() > maxBytes_) {
        std::filesystem::path previous = file_;
        previous += ".1";
        std::filesystem::rename(file_, previous, ec);
        if (ec) Log::warning("Analytics: cannot start a new " + file_.string() + ": " + ec.message());
    }
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        Log::warning("Analytics: cannot open " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    // One write on an O_APPEND descriptor puts the whole line at the current end of the file, even
    // if another process appends too.
    const ssize_t written = ::write(fd, line.data(), line.size());
    if (written != static_cast<ssize_t>(line.size())) {
        Log::warning("Analytics: cannot write " + file_.string() + ": " +
                     (written < 0 ? std::strerror(errno) : "short write"));
    }
    ::close(fd);
}

void Analytics::send(std::string_view eventName) {
    const std::string name = cleanName(eventName);
    if (auto& sink = customSink()) {
        sink->send(name);
        return;
    }
    FileAnalyticsSink(DataFolder::stateFile(kFileName)).send(name);
}

// Destroys the previous sink; passing an empty pointer brings the file back.
void Analytics::setSink(std::unique_ptr<AnalyticsSink> sink) { customSink() = std::move(sink); }

}  // namespace engine
