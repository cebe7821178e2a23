// The analytics service: named events without parameters ("LevelCompleted_3", tutorial step
// names). There is no outside provider; by default every event is appended, one line each with
// a UTC timestamp, to analytics.log in the state folder (DataFolder::state), which like the log
// starts anew past its size limit, keeping the full file as analytics.log.1. Tests swap in a
// MemoryAnalyticsSink.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void send(std::string_view eventName) = 0;
};

// Appends "2026-01-31T12:00:00Z LevelCompleted_3" lines to a file. A line is written with one
// append, so a crash loses at most that line. A line that would take the file past
// `maxFileBytes` first renames it to "<file>.1" (replacing the previous one). Failures are
// logged as warnings, never thrown: analytics must not break the game.
class FileAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 5 * 1024 * 1024;

    explicit FileAnalyticsSink(std::filesystem::path file, std::uintmax_t maxFileBytes = kMaxFileBytes);
    void send(std::string_view eventName) override;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};

// Keeps the events in memory, in order.
class MemoryAnalyticsSink : public AnalyticsSink {
public:
    void send(std::string_view eventName) override { events_.emplace_back(eventName); }
    const std::vector<std::string>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<std::string> events_;
};

class Analytics {
public:
    // Sends the event to the current sink. Line breaks and other control characters in the
    // name are replaced by '_' so that one event stays one line.
    static void send(std::string_view eventName);

    // Replaces the sink; an empty pointer goes back to the default file sink, which always
    // writes to the current state folder's analytics.log.
    static void setSink(std::unique_ptr<AnalyticsSink> sink);
};

}  // namespace engine
