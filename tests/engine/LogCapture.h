// Every log line while it lives, with the echo to standard error switched off.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        engine::Log::setEchoToStderr(false);
        engine::Log::setListener([this](engine::LogLevel level, std::string_view message) {
            lines.emplace_back(level, std::string(message));
        });
    }
    ~LogCapture() {
        engine::Log::setListener(nullptr);
        engine::Log::setEchoToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(engine::LogLevel level, std::string_view message) const {
        for (const auto& [l, m] : lines)
            if (l == level && m == message) return true;
        return false;
    }
    // Number of lines containing `part`.
    int count(std::string_view part) const {
        int n = 0;
        for (const auto& line : lines)
            if (line.second.find(part) != std::string::npos) ++n;
        return n;
    }
    // Number of lines at `level`.
    int count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& line : lines) n += line.first == level ? 1 : 0;
        return n;
    }
    void clear() { lines.clear(); }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

}  // namespace testing_support
