// Whole-file reading and the atomic write: a failed write keeps the old file and leaves no
// temporary file; the data and config folders follow XDG and the command-line overrides.
#include "engine/storage/TextFile.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>

#include "engine/storage/DataFolder.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::readTextFile;
using engine::StorageError;
using engine::writeTextFile;
using testing_support::TempFolder;

TEST(TextFile, WritesExactlyTheTextAndReplacesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "Player.json";
    EXPECT_FALSE(engine::fileExists(file));
    writeTextFile(file, "first version, rather long");
    const std::string bytes("second\0\xef\xbb\xbf\r\n", 10);
    writeTextFile(file, bytes);
    EXPECT_TRUE(engine::fileExists(file));
    EXPECT_EQ(readTextFile(file), bytes);
    writeTextFile(file, "");
    EXPECT_EQ(readTextFile(file), "");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Player.json"});
}

TEST(TextFile, CreatesMissingFolders) {
    TempFolder folder;
    const auto file = folder / "a/b/Heroes.json";
    writeTextFile(file, "{}");
    EXPECT_EQ(readTextFile(file), "{}");
}

TEST(TextFile, ReadingWhatIsNotAReadableFileThrows) {
    TempFolder folder;
    EXPECT_THROW(readTextFile(folder / "missing.json"), StorageError);
    EXPECT_THROW(readTextFile(folder.path()), StorageError);
    EXPECT_FALSE(engine::fileExists(folder.path()));
    try {
        readTextFile(folder / "missing.json");
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.json"), std::string::npos) << e.what();
    }
}

// Lets the process write at most `bytes` into any file, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(TextFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "Inventory.json";
    writeTextFile(file, "old save");
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(writeTextFile(file, std::string(100000, 'n')), StorageError);
    }
    EXPECT_EQ(readTextFile(file), "old save");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Inventory.json"});
}

TEST(TextFile, AFailedRenameLeavesNoTemporaryFile) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Team.json/inside");
    EXPECT_THROW(writeTextFile(folder / "Team.json", "{}"), StorageError);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Team.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Team.json/inside"));
}

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~EnvironmentGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else ::unsetenv(it->first.c_str());
        }
        engine::DataFolder::setData({});
        engine::DataFolder::setConfig({});
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataFolder, FollowsXdgThenHomeThenTheOverride) {
    EnvironmentGuard env;
    engine::DataFolder::setData({});
    engine::DataFolder::setConfig({});
    env.set("HOME", "/home/dwarf");
    env.set("XDG_DATA_HOME", nullptr);
    env.set("XDG_CONFIG_HOME", "");
    EXPECT_EQ(engine::DataFolder::data(), "/home/dwarf/.local/share/emberdeep");
    EXPECT_EQ(engine::DataFolder::config(), "/home/dwarf/.config/emberdeep");

    env.set("XDG_DATA_HOME", "/xdg/data");
    env.set("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(engine::DataFolder::data(), "/xdg/data/emberdeep");
    EXPECT_EQ(engine::DataFolder::config(), "/home/dwarf/.config/emberdeep");

    engine::DataFolder::setData("/tmp/saves");
    engine::DataFolder::setConfig("/tmp/config");
    EXPECT_EQ(engine::DataFolder::data(), "/tmp/saves");
    EXPECT_EQ(engine::DataFolder::config(), "/tmp/config");
    // Save file names start with a slash and still land inside the folder.
    EXPECT_EQ(engine::DataFolder::dataFile("/Player.json"), "/tmp/saves/Player.json");
    EXPECT_EQ(engine::DataFolder::configFile("settings.txt"), "/tmp/config/settings.txt");

    engine::DataFolder::setData({});
    EXPECT_EQ(engine::DataFolder::data(), "/xdg/data/emberdeep");
}

}  // namespace
