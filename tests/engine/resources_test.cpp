/*
 * Checks how Resources finds files by a path without extension, parses JSON and lists a folder.
 * The fixture writes four small files into a temporary folder before each test, and each test
 * builds its own Resources over that folder. A JSON lookup that fails gives a null pointer, not an
 * exception.
 */
#include <gtest/gtest.h>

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
        // b.json is created before a.json, so a listing in creation order would fail the sorting
        // test.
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
    // Names are not trimmed: the trailing space alone makes this lookup fail.
    EXPECT_FALSE(res.exists("Icons/Pumpkin "));
    EXPECT_TRUE(res.exists("Icons/Pumpkin"));
}

TEST_F(ResourcesTest, FolderListingIsSortedByPath) {
    Resources res({folder_.path()});
    EXPECT_EQ(res.list("Data/Items", {".json"}), (std::vector<std::string>{"Data/Items/a", "Data/Items/b"}));
    ASSERT_NE(res.json("Data/Items/b"), nullptr);
    EXPECT_EQ((*res.json("Data/Items/b"))["Data"][0], 2);
}

TEST_F(ResourcesTest, BrokenJsonIsLoggedAndYieldsNothing) {
    Resources res({folder_.path()});
    testing_support::LogCapture log;
    EXPECT_EQ(res.json("Data/Broken"), nullptr);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().second.find("Broken"), std::string::npos);
}

}  // namespace
