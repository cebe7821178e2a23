// Every game test process keeps its saves, log and settings in folders of its own, so a test
// that plays the real village (which loads and saves the game) never touches the player's own
// files nor another test's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/storage/DataFolder.h"
#include "tests/engine/TempFolder.h"

namespace {

class TestDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = std::make_unique<testing_support::TempFolder>();
        engine::DataFolder::setData(folder_->path() / "data");
        engine::DataFolder::setConfig(folder_->path() / "config");
    }
    void TearDown() override {
        engine::DataFolder::setData({});
        engine::DataFolder::setConfig({});
        folder_.reset();
    }

private:
    std::unique_ptr<testing_support::TempFolder> folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TestDataFolder);

}  // namespace
