// Helpers for game tests: a throw-away content folder written by the test, a headless engine
// that reads only that folder, and a capture of the log lines.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gametest {

// A content folder under the temporary directory, removed when the test ends.
class TempContent {
public:
    TempContent() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("emberdeep-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes `text` to the file at `relative` ("Data/Items/A.json"), making folders as needed.
    void write(const std::string& relative, std::string_view text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

    // Writes the start of a PNG file (signature and header chunk): enough for the game to
    // know the picture and its size.
    void writePng(const std::string& relative, int width = 128, int height = 128) const {
        std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (int v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
        bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
        write(relative, bytes);
    }

private:
    std::filesystem::path root_;
};

// Every log line while it lives.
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
    void clear() { lines.clear(); }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

// A headless engine reading only the given folders (the test's own content).
inline std::unique_ptr<engine::Engine> makeEngine(std::vector<std::filesystem::path> roots) {
    engine::EngineConfig config;
    config.resourceRoots = std::move(roots);
    auto e = std::make_unique<engine::Engine>(config);
    e->scenes().openEmpty("Test");
    return e;
}

}  // namespace gametest
