/*
 * Checks how resources are found and read below a list of root folders. The fixture fills a
 * temporary folder with small files, and each of its tests opens its own Resources on that folder,
 * naming resources by relative path without the extension. Something missing or damaged must come
 * back as nothing instead of stopping the program. The last test needs no fixture: it changes an
 * environment variable of the process to see which folders are searched, and puts it back at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

using engine::Resources;

namespace {

// A throw-away resource root with a few files.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        write("Data/Items/b.json", R"({"Data":[2]})");
        write("Data/Items/a.json", R"({"Data":[1]})");
        write("Data/Broken.json", R"({"Data": [1,)");
        write("Icons/Pumpkin.png", "not really a picture");
    }
    void write(const std::string& rel, const std::string& text) { folder_.write(rel, text); }
    testing_support::TempFolder folder_;
};

TEST_F(ResourcesTest, MissingResourcesYieldNothing) {
    Resources res({folder_.path()});
    EXPECT_EQ(res.json("Data/Nothing"), nullptr);
    // The trailing space makes it another name, so names are not trimmed before the look-up.
    EXPECT_FALSE(res.exists("Icons/Pumpkin "));
    EXPECT_TRUE(res.exists("Icons/Pumpkin"));
}

TEST_F(ResourcesTest, FolderListingIsSortedByPath) {
    Resources res({folder_.path()});
    // SetUp writes b before a, so the order here comes from sorting and not from when the files
    // were made.
    EXPECT_EQ(res.list("Data/Items", {".json"}), (std::vector<std::string>{"Data/Items/a", "Data/Items/b"}));
    ASSERT_NE(res.json("Data/Items/b"), nullptr);
    EXPECT_EQ((*res.json("Data/Items/b"))["Data"][0], 2);
}

TEST_F(ResourcesTest, BrokenJsonIsLoggedAndYieldsNothing) {
    Resources res({folder_.path()});
    testing_support::LogCapture log;
    EXPECT_EQ(res.json("Data/Broken"), nullptr);
    // Stops here when nothing was logged, since the next line reads the last entry.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().second.find("Broken"), std::string::npos);
}

// Where the content is looked for: the folder EMBERDEEP_ROOT names first, the installed data
// folder beside the executable, the executable's folder, and the source tree only for a
// program in its build tree (as this test is).
TEST(ResourceFolders, EmberdeepRootFirstAndTheSourceTreeOnlyFromTheBuildTree) {
    const char* old = std::getenv("EMBERDEEP_ROOT");
    // Copied before setenv runs, because the pointer from getenv need not stay valid once the
    // variable changes.
    const std::string saved = old ? old : "";
    ::setenv("EMBERDEEP_ROOT", "/nowhere/emberdeep", 1);
    const auto searched = Resources::searchedFolders();
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(searched, (std::vector<std::filesystem::path>{"/nowhere/emberdeep",
                                                            (exe.parent_path() / EMBER_DATA_FROM_BIN).lexically_normal(),
                                                            exe.parent_path(), EMBER_SOURCE_ROOT}));
    // The folder from the variable does not exist, so the roots come from the source tree, the
    // first one searched that has the content.
    EXPECT_EQ(Resources::defaultRoots(), (std::vector<std::filesystem::path>{std::filesystem::path(EMBER_SOURCE_ROOT) / "content",
                                                                             std::filesystem::path(EMBER_SOURCE_ROOT) / "assets"}));
    const std::string problem = Resources::missingContentProblem();
    // rfind with position 0 can match only at the start, so this is a test for the beginning of
    // the text.
    EXPECT_EQ(problem.rfind("the game's content/ folder is in none of the folders searched (/nowhere/emberdeep, ", 0), 0u) << problem;
    EXPECT_EQ(problem.find("EMBERDEEP_ROOT is not set"), std::string::npos) << problem;
    if (old) ::setenv("EMBERDEEP_ROOT", saved.c_str(), 1);
    else ::unsetenv("EMBERDEEP_ROOT");
}

}  // namespace
