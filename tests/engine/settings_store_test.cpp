// The settings store: values survive a flush and a fresh start, unflushed values do not, and
// a damaged file is logged and read as empty.
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TempFolder;

TEST(SettingsStore, FlushedValuesAreReadBackByANewStore) {
    TempFolder folder;
    const auto file = folder / "settings.txt";
    {
        SettingsStore store(file);
        store.SetInt("SelectedMission", 0);
        store.SetInt("Lowest", std::numeric_limits<int>::min());
        store.SetFloat("CameraX", 8.5f);
        store.SetFloat("CameraZ", -9.0f);
        store.SetFloat("Tiny", 1e-30f);
        store.SetFloat("Third", 1.0f / 3.0f);
        store.SetInt("Key with spaces", 3);
        store.Flush();
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("SelectedMission", 1), 0);
    EXPECT_EQ(store.GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("CameraX", 8), 8.5f);
    EXPECT_EQ(store.GetFloat("CameraZ", 0), -9.0f);
    EXPECT_EQ(store.GetFloat("Tiny"), 1e-30f);
    EXPECT_EQ(store.GetFloat("Third"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetInt("Key with spaces"), 3);
}

TEST(SettingsStore, DefaultsTypesAndDeletion) {
    TempFolder folder;
    SettingsStore store(folder / "settings.txt");
    EXPECT_FALSE(store.HasKey("CameraX"));
    EXPECT_EQ(store.GetFloat("CameraX", 8.0f), 8.0f);
    EXPECT_EQ(store.GetInt("SelectedMission", 1), 1);

    store.SetFloat("CameraX", 2.5f);
    EXPECT_TRUE(store.HasKey("CameraX"));
    EXPECT_EQ(store.GetInt("CameraX", 7), 7);  // a float key is no int key
    store.SetInt("CameraX", 4);                // setting replaces the type as well
    EXPECT_EQ(store.GetInt("CameraX"), 4);
    EXPECT_EQ(store.GetFloat("CameraX", -1.0f), -1.0f);

    store.DeleteKey("CameraX");
    EXPECT_FALSE(store.HasKey("CameraX"));
    store.DeleteKey("never there");

    for (const char* bad : {"", "a=b", "line\nbreak", "tab\there"}) {
        EXPECT_THROW(store.SetInt(bad, 1), std::invalid_argument) << bad;
    }
}

TEST(SettingsStore, ValuesAreOnlyStoredByFlush) {
    TempFolder folder;
    const auto file = folder / "settings.txt";
    SettingsStore store(file);
    store.SetInt("SelectedMission", 0);
    EXPECT_FALSE(engine::fileExists(file));
    EXPECT_FALSE(SettingsStore(file).HasKey("SelectedMission"));
    store.Flush();
    EXPECT_TRUE(SettingsStore(file).HasKey("SelectedMission"));
    store.DeleteAll();
    store.Flush();
    EXPECT_FALSE(SettingsStore(file).HasKey("SelectedMission"));
}

TEST(SettingsStore, ADamagedFileIsLoggedAndReadAsEmpty) {
    const char* damaged[] = {
        "garbage\n",
        "int SelectedMission=1\nint CameraX=x\n",
        "bool Sound=1\n",
        "int =3\n",
        "int Big=99999999999\n",
        "float CameraX=1.5.2\n",
        "float CameraX=\n",
        "int SelectedMission 1\n",
    };
    for (const char* text : damaged) {
        TempFolder folder;
        const auto file = folder / "settings.txt";
        engine::writeTextFile(file, text);
        LogCapture log;
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("SelectedMission")) << text;
        EXPECT_FALSE(store.HasKey("CameraX")) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_EQ(log.lines[0].first, engine::LogLevel::Error);
        EXPECT_NE(log.lines[0].second.find("settings.txt"), std::string::npos);
        // The store still works and its next flush repairs the file.
        store.SetInt("SelectedMission", 0);
        store.Flush();
        EXPECT_EQ(SettingsStore(file).GetInt("SelectedMission", 1), 0);
    }
}

TEST(SettingsStore, AFailedFlushThrowsAndKeepsTheValues) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "settings.txt/blocked");
    SettingsStore store(folder / "settings.txt");  // a folder in the file's place: nothing to load
    store.SetInt("SelectedMission", 0);
    EXPECT_THROW(store.Flush(), engine::StorageError);
    EXPECT_EQ(store.GetInt("SelectedMission", 1), 0);
}

TEST(SettingsStore, TheGlobalStoreLivesInTheCurrentConfigFolder) {
    TempFolder first;
    TempFolder second;
    engine::DataFolder::setConfig(first.path());
    SettingsStore::global().SetFloat("CameraX", 3.0f);
    SettingsStore::global().Flush();
    EXPECT_TRUE(engine::fileExists(first / "settings.txt"));

    engine::DataFolder::setConfig(second.path());
    EXPECT_FALSE(SettingsStore::global().HasKey("CameraX"));
    engine::DataFolder::setConfig(first.path());
    EXPECT_EQ(SettingsStore::global().GetFloat("CameraX"), 3.0f);
    engine::DataFolder::setConfig({});
}

}  // namespace
