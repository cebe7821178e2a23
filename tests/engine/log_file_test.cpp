// The log file: a failed open names the system's reason, the file starts anew past its size
// limit keeping one previous file, a full disk is reported once instead of dropping lines
// silently, and standard error can show only the levels from warnings up while the file keeps
// every line.
#include "engine/core/Log.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

#include "engine/storage/TextFile.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::Log;
using testing_support::LogCapture;
using testing_support::TempFolder;

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The log file belongs to the static Log, so an open one would outlast the test. Declared after
// the TempFolder, the guard is destroyed first and closes the file before the folder object goes,
// also when a test returns early.
struct LogFileGuard {
    ~LogFileGuard() { Log::closeFile(); }
};

TEST(LogFile, AFileThatCannotBeOpenedIsReportedWithTheReason) {
    TempFolder folder;
    // A plain file stands where the path needs a folder, so opening anything below it fails with
    // the system's "Not a directory".
    folder.write("data", "a file where the data folder should be");
    LogCapture capture;
    LogFileGuard guard;
    testing::internal::CaptureStderr();
    Log::openFile(folder / "data/emberdeep.log");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open log file " + (folder / "data/emberdeep.log").string() + ": Not a directory"),
              std::string::npos)
        << err;
}

TEST(LogFile, PastItsLimitTheFileStartsAnewKeepingOnePreviousFile) {
    TempFolder folder;
    const auto file = folder / "emberdeep.log";
    LogCapture capture;
    LogFileGuard guard;
    Log::openFile(file, 1000);
    // The message texts alone come to 2090 bytes, more than two files of 1000 can hold, so the
    // earliest lines must be gone by the end.
    for (int i = 0; i < 100; ++i) Log::info("line " + std::to_string(i) + " of a long run");

    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"emberdeep.log", "emberdeep.log.1"}));
    const std::string current = engine::readTextFile(file);
    const std::string previous = engine::readTextFile(folder / "emberdeep.log.1");
    EXPECT_LE(current.size(), 1000u);
    EXPECT_LE(previous.size(), 1000u);
    // The lower bound shows that the file is set aside only when nearly full, not well before its
    // limit.
    EXPECT_GT(previous.size(), 900u);
    EXPECT_NE(current.find("line 99 of"), std::string::npos);
    EXPECT_EQ(previous.find("line 0 of"), std::string::npos);
    // The two files hold the most recent lines without a gap between them.
    const auto firstCurrent = current.find("line ");
    const int firstNumber = std::stoi(current.substr(firstCurrent + 5));
    EXPECT_NE(previous.find("line " + std::to_string(firstNumber - 1) + " of"), std::string::npos);

    // A file already past the limit when the game starts is set aside at once.
    Log::closeFile();
    // 2000 characters and the newline give the 2001 bytes expected in the set-aside file below,
    // which also shows that it replaced the earlier previous file.
    engine::writeTextFile(file, std::string(2000, 'x').append("\n"), engine::kSharedFileMode);
    Log::openFile(file, 1000);
    Log::info("after the restart");
    EXPECT_EQ(engine::readTextFile(folder / "emberdeep.log.1").size(), 2001u);
    EXPECT_NE(engine::readTextFile(file).find("after the restart"), std::string::npos);
}

TEST(LogFile, StandardErrorShowsFromItsLevelUpAndTheFileEverything) {
    TempFolder folder;
    const auto file = folder / "emberdeep.log";
    LogFileGuard guard;
    Log::openFile(file);
    Log::setStderrLevel(engine::LogLevel::Warning);
    testing::internal::CaptureStderr();
    Log::info("an information line");
    Log::warning("a warning line");
    Log::error("an error line");
    const std::string err = testing::internal::GetCapturedStderr();
    // The level is shared by the whole process, so it is put back for the tests that follow.
    Log::setStderrLevel(engine::LogLevel::Info);

    EXPECT_EQ(err, "[warning] a warning line\n[error] an error line\n");
    const std::string kept = engine::readTextFile(file);
    for (const char* line : {"[info] an information line", "[warning] a warning line", "[error] an error line"})
        EXPECT_NE(kept.find(line), std::string::npos) << line << " is not in the file:\n" << kept;
}

TEST(LogFile, AFullDiskIsSaidOnceOnStandardError) {
    TempFolder folder;
    const auto file = folder / "emberdeep.log";
    LogCapture capture;
    LogFileGuard guard;
    Log::openFile(file);
    Log::info("before the disk filled up");

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that the log can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit is lowered, since an unprivileged process may raise that again up to the
    // hard limit. The 100 bytes left are soon used up: the 20 messages need at least 560.
    full.rlim_cur = std::filesystem::file_size(file) + 100;
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 20; ++i) Log::warning("a line that no longer fits " + std::to_string(i));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(occurrences(err, "log file " + file.string() + " stopped"), 1) << err;
    EXPECT_EQ(capture.count("a line that no longer fits"), 20);  // the log itself goes on
    EXPECT_LE(std::filesystem::file_size(file), static_cast<std::uintmax_t>(full.rlim_cur));
}

}  // namespace
