// A set of files replaced together: every old file or every new one, whatever moment the
// writer was stopped at, and never a temporary file or a mark left behind once a start has
// looked at the folder.
#include "engine/storage/FileSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/FileFaults.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::FileSet;
using engine::kPrivateFileMode;
using engine::readTextFile;
using engine::StagedFile;
using engine::writeTextFile;
using testing_support::TempFolder;

constexpr const char* kMark = "Saves.commit";
constexpr const char* kBadMark = "Saves.commit.bad";  // a mark that was not whole, set aside
const std::vector<std::string> kNames = {"Player.json", "Heroes.json", "Team.json"};

std::map<std::string, std::string> Contents(const TempFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : folder.entries()) contents[name] = readTextFile(folder / name);
    return contents;
}

// The three files as one version wrote them: "old Player.json", "new Heroes.json", ...
std::map<std::string, std::string> Version(const std::string& version) {
    std::map<std::string, std::string> files;
    for (const std::string& name : kNames) files[name] = version + " " + name;
    return files;
}

void WriteOld(const TempFolder& folder) {
    for (const auto& [name, text] : Version("old")) writeTextFile(folder / name, text, kPrivateFileMode);
}

// What a start does with the folder: a committed set is finished, the rest of the writer's
// temporary files removed.
void Start(const TempFolder& folder) {
    const engine::FileSetRecovery recovery = engine::finishCommittedSet(folder.path(), kMark);
    EXPECT_EQ(recovery.error, "");
    engine::removeStaleTemporaryFiles(folder.path());
}

TEST(FileSet, ACommitPutsEveryFileInPlaceAndLeavesNothingElse) {
    TempFolder folder;
    WriteOld(folder);
    FileSet set(folder.path(), kMark);
    for (const auto& [name, text] : Version("new")) set.add(name, text, kPrivateFileMode);
    EXPECT_EQ(Contents(folder).size(), 6u);  // the old files and three temporary files
    for (const auto& [name, text] : Version("old")) EXPECT_EQ(readTextFile(folder / name), text);
    set.commit();
    EXPECT_EQ(Contents(folder), Version("new"));
}

TEST(FileSet, AFileThatCannotBeWrittenKeepsEveryOldFile) {
    TempFolder folder;
    WriteOld(folder);
    {
        FileSet set(folder.path(), kMark);
        set.add("Player.json", "new", kPrivateFileMode);
        testing_support::FileSizeLimit fullDisk(4096);
        EXPECT_THROW(set.add("Heroes.json", std::string(100000, 'n'), kPrivateFileMode), engine::StorageError);
    }
    EXPECT_EQ(Contents(folder), Version("old"));
}

TEST(FileSet, OnlyPlainFileNamesOfTheFolderArePartOfASet) {
    TempFolder folder;
    FileSet set(folder.path(), kMark);
    for (const char* name : {"../Player.json", "a/Player.json", "", "..", "Player json"})
        EXPECT_THROW(set.add(name, "x", kPrivateFileMode), engine::StorageError) << name;
    EXPECT_TRUE(folder.entries().empty());
}

// A writer stopped at each moment of a commit of the three new files: the folder as it was
// then, and what the next start must make of it.
TEST(FileSet, AStartFinishesACommittedSetAndDropsOneThatWasNot) {
    struct Moment {
        const char* what;
        bool markWritten;
        int renamed;                   // how many new files were in place already
        std::function<std::string(const std::string& mark)> markText;  // the mark as found
        const char* after;             // "old" or "new"
    };
    const auto asWritten = [](const std::string& mark) { return mark; };
    const std::vector<Moment> moments = {
        {"while the temporary files were written", false, 0, asWritten, "old"},
        {"just after the mark", true, 0, asWritten, "new"},
        {"after the first rename", true, 1, asWritten, "new"},
        {"after the last rename", true, 3, asWritten, "new"},
        {"a mark without its last line", true, 0, [](const std::string& m) { return m.substr(0, m.rfind("end")); }, "old"},
        {"a mark naming a file outside the folder", true, 0,
         [](const std::string& m) { return m.substr(0, m.find('\n') + 1) + ".x.tmp.AAAAAA ../x\nend\n"; }, "old"},
        {"a mark naming another file's temporary file", true, 0,
         [](const std::string& m) { return m.substr(0, m.find('\n') + 1) + ".Heroes.json.tmp.AAAAAA Player.json\nend\n"; }, "old"},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.what);
        TempFolder folder;
        WriteOld(folder);
        std::vector<StagedFile> staged;
        std::string mark = "emberdeep file set\n";
        for (const auto& [name, text] : Version("new")) {
            staged.emplace_back(folder / name, text, kPrivateFileMode);
            mark += staged.back().temporary().filename().string() + " " + name + "\n";
        }
        mark += "end\n";
        for (StagedFile& file : staged) file.letGo();  // the writer is gone: nobody removes them
        if (moment.markWritten) writeTextFile(folder / kMark, moment.markText(mark), kPrivateFileMode);
        for (int i = 0; i < moment.renamed; ++i) staged[static_cast<std::size_t>(i)].place();

        Start(folder);
        std::map<std::string, std::string> expected = Version(moment.after);
        const std::map<std::string, std::string> found = Contents(folder);
        if (found.contains(kBadMark)) expected[kBadMark] = found.at(kBadMark);
        EXPECT_EQ(found, expected);
    }
}

TEST(FileSet, AFileThatCannotBePutInPlaceAfterTheMarkIsPutThereByTheNextCommit) {
    TempFolder folder;
    WriteOld(folder);
    FileSet set(folder.path(), kMark);
    for (const auto& [name, text] : Version("new")) set.add(name, text, kPrivateFileMode);
    std::filesystem::remove(folder / "Team.json");
    std::filesystem::create_directories(folder / "Team.json/inside");  // nothing can be renamed over it
    EXPECT_THROW(set.commit(), engine::StorageError);
    EXPECT_EQ(readTextFile(folder / "Player.json"), "new Player.json");
    EXPECT_EQ(readTextFile(folder / "Heroes.json"), "new Heroes.json");
    EXPECT_TRUE(std::filesystem::exists(folder / kMark));

    // A later commit finishes the earlier set first; while the folder is there it cannot.
    FileSet next(folder.path(), kMark);
    next.add("Player.json", "next Player.json", kPrivateFileMode);
    EXPECT_THROW(next.commit(), engine::StorageError);
    std::filesystem::remove_all(folder / "Team.json");
    FileSet last(folder.path(), kMark);
    last.add("Player.json", "last Player.json", kPrivateFileMode);
    last.commit();
    std::map<std::string, std::string> expected = Version("new");
    expected["Player.json"] = "last Player.json";
    EXPECT_EQ(Contents(folder), expected);
}

}  // namespace
