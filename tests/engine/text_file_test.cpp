// Whole-file reading and the atomic write: a failed write keeps the old file and leaves no
// temporary file; the data and config folders follow XDG and the command-line overrides.
#include "engine/storage/TextFile.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DataFolder.h"
#include "tests/engine/FileFaults.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::readTextFile;
using engine::StorageError;
using engine::kPrivateFileMode;
using engine::kSharedFileMode;
using engine::writeTextFile;
using testing_support::TempFolder;

TEST(TextFile, WritesExactlyTheTextAndReplacesTheOldFile) {
    TempFolder folder;
    const auto file = folder / "Player.json";
    EXPECT_FALSE(engine::fileExists(file));
    writeTextFile(file, "first version, rather long", kSharedFileMode);
    const std::string bytes("second\0\xef\xbb\xbf\r\n", 10);
    writeTextFile(file, bytes, kSharedFileMode);
    EXPECT_TRUE(engine::fileExists(file));
    EXPECT_EQ(readTextFile(file), bytes);
    writeTextFile(file, "", kSharedFileMode);
    EXPECT_EQ(readTextFile(file), "");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Player.json"});
}

TEST(TextFile, CreatesMissingFolders) {
    TempFolder folder;
    const auto file = folder / "a/b/Heroes.json";
    writeTextFile(file, "{}", kSharedFileMode);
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

using testing_support::FileSizeLimit;

TEST(TextFile, AWriteThatFailsHalfwayKeepsTheOldFile) {
    TempFolder folder;
    const auto file = folder / "Inventory.json";
    writeTextFile(file, "old save", kSharedFileMode);
    {
        FileSizeLimit limit(4096);
        EXPECT_THROW(writeTextFile(file, std::string(100000, 'n'), kSharedFileMode), StorageError);
    }
    EXPECT_EQ(readTextFile(file), "old save");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Inventory.json"});
}

TEST(TextFile, AFailedRenameLeavesNoTemporaryFile) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Team.json/inside");
    EXPECT_THROW(writeTextFile(folder / "Team.json", "{}", kSharedFileMode), StorageError);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"Team.json"});
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Team.json/inside"));
}

mode_t permissionBits(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// Sets the umask for one test and puts the old one back.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : saved_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(saved_); }

private:
    mode_t saved_;
};

// A save is the player's alone from its first write; a file someone has made private stays
// private when the game rewrites it, and the umask still narrows new files.
TEST(TextFile, NewFilesGetTheirModeAndRewrittenFilesKeepTheirs) {
    struct Case {
        const char* what;
        mode_t umask;
        mode_t existing;  // 0: no file yet
        std::filesystem::perms newFileMode;
        mode_t expected;
    };
    const Case cases[] = {
        {"new save", 022, 0, kPrivateFileMode, 0600},
        {"new settings", 022, 0, kSharedFileMode, 0644},
        {"new settings, strict umask", 077, 0, kSharedFileMode, 0600},
        {"private file rewritten as shared", 022, 0600, kSharedFileMode, 0600},
        {"group-readable save rewritten", 022, 0640, kPrivateFileMode, 0640},
        {"read-only file rewritten", 022, 0444, kSharedFileMode, 0444},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        UmaskGuard mask(c.umask);
        const auto file = folder / "Player.json";
        if (c.existing != 0) {
            writeTextFile(file, "old", kSharedFileMode);
            ASSERT_EQ(::chmod(file.c_str(), c.existing), 0);
        }
        writeTextFile(file, "new", c.newFileMode);
        EXPECT_EQ(readTextFile(file), "new");
        EXPECT_EQ(permissionBits(file), c.expected) << std::oct << permissionBits(file);
    }
}

// A process killed in the middle of a write leaves its temporary file; the next start removes
// such files and nothing else.
TEST(TextFile, StaleTemporaryFilesOfAKilledWriteAreRemoved) {
    TempFolder folder;
    const auto file = folder / "Inventory.json";
    writeTextFile(file, "old save", kPrivateFileMode);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past 4 KB the kernel kills the writer with SIGXFSZ, halfway through the write.
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            writeTextFile(file, std::string(100000, 'n'), kPrivateFileMode);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    ASSERT_EQ(folder.entries().size(), 2u);  // the save and the left-over temporary file

    // Names that only look like ours stay.
    const std::vector<std::string> others = {".Player.json.tmp.short", "Player.json.tmp.Ab12Cd", ".tmp.Ab12Cd",
                                             ".x.tmp.Ab12C!",          ".hidden",                "notes.txt"};
    for (const auto& name : others) folder.write(name, "keep");
    std::filesystem::create_directories(folder / ".Heroes.json.tmp.AAAAAA");
    folder.write(".settings.txt.tmp.zZ09aB", "stale");

    EXPECT_EQ(engine::removeStaleTemporaryFiles(folder.path()), 2u);
    std::vector<std::string> expected = others;
    expected.push_back("Inventory.json");
    expected.push_back(".Heroes.json.tmp.AAAAAA");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(readTextFile(file), "old save");
    EXPECT_EQ(engine::removeStaleTemporaryFiles(folder / "missing"), 0u);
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
    env.set("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(engine::DataFolder::data(), "/home/dwarf/.local/share/emberdeep");
    EXPECT_EQ(engine::DataFolder::config(), "/home/dwarf/.config/emberdeep");
    EXPECT_EQ(engine::DataFolder::state(), "/home/dwarf/.local/state/emberdeep");

    env.set("XDG_DATA_HOME", "/xdg/data");
    env.set("XDG_CONFIG_HOME", "relative/ignored");
    EXPECT_EQ(engine::DataFolder::data(), "/xdg/data/emberdeep");
    EXPECT_EQ(engine::DataFolder::config(), "/home/dwarf/.config/emberdeep");
    env.set("XDG_STATE_HOME", "/xdg/state");
    EXPECT_EQ(engine::DataFolder::state(), "/xdg/state/emberdeep");

    engine::DataFolder::setData("/tmp/saves");
    engine::DataFolder::setConfig("/tmp/config");
    EXPECT_EQ(engine::DataFolder::data(), "/tmp/saves");
    EXPECT_EQ(engine::DataFolder::config(), "/tmp/config");
    // Save file names start with a slash and still land inside the folder.
    EXPECT_EQ(engine::DataFolder::dataFile("/Player.json"), "/tmp/saves/Player.json");
    EXPECT_EQ(engine::DataFolder::configFile("settings.txt"), "/tmp/config/settings.txt");
    // A data folder of its own keeps its log beside its saves.
    EXPECT_EQ(engine::DataFolder::stateFile("emberdeep.log"), "/tmp/saves/emberdeep.log");

    engine::DataFolder::setData({});
    EXPECT_EQ(engine::DataFolder::data(), "/xdg/data/emberdeep");
    EXPECT_EQ(engine::DataFolder::state(), "/xdg/state/emberdeep");
}

}  // namespace
