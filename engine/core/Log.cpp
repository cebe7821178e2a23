#include "engine/core/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    Log::Listener listener;
};

LogState& state() {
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
    if (s.echo) std::cerr << '[' << levelName(level) << "] " << message << '\n';
    if (s.file.is_open()) {
        std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
        s.file << stamp << " [" << levelName(level) << "] " << message << '\n';
        s.file.flush();
    }
    if (s.listener) s.listener(level, message);
}

void Log::openFile(const std::filesystem::path& file) {
    LogState& s = state();
    if (s.file.is_open()) s.file.close();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::app);
    if (!s.file) std::cerr << "[warning] cannot open log file " << file.string() << '\n';
}

void Log::closeFile() { state().file.close(); }
void Log::setEchoToStderr(bool echo) { state().echo = echo; }
void Log::setListener(Listener listener) { state().listener = std::move(listener); }

}  // namespace engine
