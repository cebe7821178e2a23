// Analytics events: one timestamped line each in the state folder (a data folder given to the
// game keeps its own), the file capped like the log, or captured by a test sink.
#include "engine/storage/Analytics.h"

#include <gtest/gtest.h>
#include <cctype>
#include <sstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "tests/engine/TempFolder.h"

namespace {

using testing_support::TempFolder;

TEST(Analytics, EventsAreAppendedToTheStateFolderOneLineEach) {
    TempFolder folder;
    engine::DataFolder::setData(folder.path());
    engine::Analytics::setSink(nullptr);
    engine::Analytics::send("LevelCompleted_0");
    engine::Analytics::send("Tutorial\nStep");
    engine::Analytics::send("LevelCompleted_1");
    engine::DataFolder::setData({});

    std::istringstream log(engine::readTextFile(folder / "analytics.log"));
    std::vector<std::string> names;
    for (std::string line; std::getline(log, line);) {
        // "2026-01-31T12:00:00Z Name": a UTC timestamp of 20 characters, a blank, the name.
        ASSERT_GT(line.size(), 21u) << line;
        const std::string stamp = line.substr(0, 20);
        for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u}) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(stamp[i]))) << line;
        }
        EXPECT_EQ(stamp.substr(4, 1) + stamp.substr(7, 1) + stamp.substr(10, 1) + stamp.substr(13, 1) +
                      stamp.substr(16, 1) + stamp.substr(19, 1),
                  "--T::Z")
            << line;
        EXPECT_EQ(line[20], ' ') << line;
        names.push_back(line.substr(21));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LevelCompleted_0", "Tutorial_Step", "LevelCompleted_1"}));
}

TEST(Analytics, AFullFileIsKeptAsTheFirstOldOneAndANewOneStarted) {
    TempFolder folder;
    // A line is 20 characters of time stamp, a blank, the name and a line break: 30 bytes here.
    engine::FileAnalyticsSink sink(folder / "analytics.log", 70);
    for (const char* name : {"Event_001", "Event_002", "Event_003", "Event_004", "Event_005"}) sink.send(name);
    const auto names = [&](const char* file) {
        std::istringstream text(engine::readTextFile(folder / file));
        std::vector<std::string> found;
        for (std::string line; std::getline(text, line);) found.push_back(line.substr(21));
        return found;
    };
    // Two lines fit in 70 bytes; the third starts a new file, the fifth another one.
    EXPECT_EQ(names("analytics.log"), (std::vector<std::string>{"Event_005"}));
    EXPECT_EQ(names("analytics.log.1"), (std::vector<std::string>{"Event_003", "Event_004"}));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"analytics.log", "analytics.log.1"}));
}

TEST(Analytics, ATestSinkReceivesTheEventsInOrder) {
    auto sink = std::make_unique<engine::MemoryAnalyticsSink>();
    // Taken before the move empties the pointer; the object itself stays where it is.
    engine::MemoryAnalyticsSink& events = *sink;
    engine::Analytics::setSink(std::move(sink));
    engine::Analytics::send("LevelCompleted_3");
    // A repeated name must be kept as a second event, not merged.
    engine::Analytics::send("LevelCompleted_3");
    EXPECT_EQ(events.events(), (std::vector<std::string>{"LevelCompleted_3", "LevelCompleted_3"}));
    engine::Analytics::setSink(nullptr);
}

}  // namespace
