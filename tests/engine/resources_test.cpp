#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// A throw-away resource root with a few files.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ember-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "Data/Items");
        write("Data/Items/b.json", R"({"Data":[2]})");
        write("Data/Items/a.json", R"({"Data":[1]})");
        write("Data/Broken.json", R"({"Data": [1,)");
        write("Icons/Pumpkin.png", "not really a picture");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }
    fs::path root_;
};

TEST_F(ResourcesTest, MissingResourcesYieldNothing) {
    Resources res({root_});
    EXPECT_EQ(res.json("Data/Nothing"), nullptr);
    EXPECT_FALSE(res.exists("Icons/Pumpkin "));
    EXPECT_TRUE(res.exists("Icons/Pumpkin"));
}

TEST_F(ResourcesTest, FolderListingIsSortedByPath) {
    Resources res({root_});
    EXPECT_EQ(res.list("Data/Items", {".json"}), (std::vector<std::string>{"Data/Items/a", "Data/Items/b"}));
    ASSERT_NE(res.json("Data/Items/b"), nullptr);
    EXPECT_EQ((*res.json("Data/Items/b"))["Data"][0], 2);
}

TEST_F(ResourcesTest, BrokenJsonIsLoggedAndYieldsNothing) {
    Resources res({root_});
    std::string logged;
    engine::Log::setEchoToStderr(false);
    engine::Log::setListener([&](engine::LogLevel, std::string_view m) { logged = std::string(m); });
    EXPECT_EQ(res.json("Data/Broken"), nullptr);
    engine::Log::setListener(nullptr);
    engine::Log::setEchoToStderr(true);
    EXPECT_NE(logged.find("Broken"), std::string::npos);
}

}  // namespace
