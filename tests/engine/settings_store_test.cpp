// The settings store: values survive a flush and a fresh start, unflushed values do not, and
// a damaged file loses only its bad lines.
#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "tests/engine/LogCapture.h"
#include "tests/engine/TempFolder.h"

namespace {

using engine::SettingsStore;
using testing_support::LogCapture;
using testing_support::TempFolder;

// The first store goes out of scope before the second opens the file, so what is read can only
// have come from disk. The values are ones that a careless text format would lose: the lowest int,
// a tiny float, a third, spaces, an equals sign, a trailing space, an empty text and letters
// beyond ASCII.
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
        store.SetString("RewardedAdId", "ca-app-pub-1/2 = a b ");  // the first '=' ends the key
        store.SetString("Empty", "");
        store.SetString("Letters", "Łódź ä");
        store.Flush();
    }
    SettingsStore store(file);
    // The default differs from the stored 0, so a lost key could not pass for a stored one.
    EXPECT_EQ(store.GetInt("SelectedMission", 1), 0);
    EXPECT_EQ(store.GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetFloat("CameraX", 8), 8.5f);
    EXPECT_EQ(store.GetFloat("CameraZ", 0), -9.0f);
    EXPECT_EQ(store.GetFloat("Tiny"), 1e-30f);
    EXPECT_EQ(store.GetFloat("Third"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetInt("Key with spaces"), 3);
    EXPECT_EQ(store.GetString("RewardedAdId"), "ca-app-pub-1/2 = a b ");
    EXPECT_TRUE(store.HasKey("Empty"));
    // An empty text is a value of its own and must not fall back to the default.
    EXPECT_EQ(store.GetString("Empty", "default"), "");
    EXPECT_EQ(store.GetString("Letters"), "Łódź ä");
}

// A key holds one value of one type. Reading it as another type gives the caller's default, not a
// converted value, and setting it again replaces value and type together.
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

    EXPECT_EQ(store.GetString("CameraX", "none"), "none");  // nor a text key
    store.SetString("CameraX", "8");
    // The text 8 looks like a number but is still not read as one.
    EXPECT_EQ(store.GetInt("CameraX", 7), 7);
    EXPECT_EQ(store.GetString("CameraX"), "8");

    store.DeleteKey("CameraX");
    EXPECT_FALSE(store.HasKey("CameraX"));
    // Deleting a key that does not exist is allowed and does nothing.
    store.DeleteKey("never there");

    // A key is written in front of an equals sign on a line of its own, so one holding = or a line
    // break could not be read back. It is refused when set, long before a flush.
    for (const char* bad : {"", "a=b", "line\nbreak", "tab\there"}) {
        EXPECT_THROW(store.SetInt(bad, 1), std::invalid_argument) << bad;
        EXPECT_THROW(store.SetString(bad, "x"), std::invalid_argument) << bad;
    }
    // A text that would break its line is refused and leaves the old value.
    store.SetString("RewardedAdId", "unit");
    for (const char* bad : {"two\nlines", "cr\r", "tab\there"})
        EXPECT_THROW(store.SetString("RewardedAdId", bad), std::invalid_argument) << bad;
    EXPECT_EQ(store.GetString("RewardedAdId"), "unit");
}

TEST(SettingsStore, ValuesAreOnlyStoredByFlush) {
    TempFolder folder;
    const auto file = folder / "settings.txt";
    SettingsStore store(file);
    store.SetInt("SelectedMission", 0);
    EXPECT_FALSE(engine::fileExists(file));
    // A second store on the same file sees what is on disk, not what the first one still holds in
    // memory.
    EXPECT_FALSE(SettingsStore(file).HasKey("SelectedMission"));
    store.Flush();
    EXPECT_TRUE(SettingsStore(file).HasKey("SelectedMission"));
    store.DeleteAll();
    // An emptied store must be written as well, or the old key would come back at the next start.
    store.Flush();
    EXPECT_FALSE(SettingsStore(file).HasKey("SelectedMission"));
}

// One bad line costs only itself: the good lines around it are kept, each bad line is logged
// by number, and the damaged file is kept as settings.txt.bad before a flush can replace it.
TEST(SettingsStore, ADamagedFileKeepsEveryGoodLine) {
    using namespace std::string_literals;
    // badLines holds the line numbers, counted from 1, that must be reported. An empty list means
    // the file is sound and nothing may be logged or copied.
    struct Case {
        const char* what;
        std::string text;
        std::vector<int> badLines;
    };
    // Keys are in alphabetical order, as a flush writes them, so this text can be compared with
    // the rewritten file below.
    const std::string good = "float CameraX=8.5\nint SelectedMission=3\n";
    // Each text still holds both good values. Those with a NUL need the s suffix, without which
    // the string would end at the first NUL. Some literals are split in two so that the next
    // character is not read as part of the escape.
    const Case cases[] = {
        {"edited on Windows", "int SelectedMission=3\r\nfloat CameraX=8.5\r\n", {}},
        {"half-written last line", good + "float Camer", {3}},
        {"half-written number", good + "int Lives=", {3}},
        {"out-of-range int", "int Big=99999999999\n" + good, {1}},
        {"out-of-range float", good + "float Huge=1e39\n", {3}},
        {"NUL in a value", "int SelectedMission=3\nint Lives=4\0" "5\nfloat CameraX=8.5\n"s, {2}},
        {"NUL in a key", "int Li\0ves=4\n"s + good, {1}},
        {"a block of NULs", good + std::string(64, '\0'), {3}},
        {"unknown type", "bool Sound=1\n" + good, {1}},
        {"control byte in a text", "string Ad=a\x01" "b\n" + good, {1}},
        {"no key", good + "int =3\n", {3}},
        {"no equals sign", "int SelectedMission 1\n" + good, {1}},
        {"garbage", "garbage\n" + good + "float CameraZ=1.5.2\n", {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const auto file = folder / "settings.txt";
        engine::writeTextFile(file, c.text, engine::kSharedFileMode);
        // The file is read when the store is constructed, so the capture has to be in place before
        // that.
        LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(store.GetInt("SelectedMission"), 3);
        EXPECT_EQ(store.GetFloat("CameraX"), 8.5f);
        for (const int line : c.badLines)
            EXPECT_EQ(log.count("line " + std::to_string(line) + " is damaged"), 1) << log.lines.size();
        if (c.badLines.empty()) {
            EXPECT_TRUE(log.lines.empty());
            EXPECT_FALSE(engine::fileExists(folder / "settings.txt.bad"));
            continue;
        }
        // There is one error for each bad line and one more besides: the last case has two bad
        // lines and logs three errors.
        EXPECT_EQ(log.count(engine::LogLevel::Error), static_cast<int>(c.badLines.size()) + 1);
        ASSERT_TRUE(engine::fileExists(folder / "settings.txt.bad"));
        // The copy must match the damaged file byte for byte, NULs included, so nothing a person
        // might want to rescue is lost.
        EXPECT_EQ(engine::readTextFile(folder / "settings.txt.bad"), c.text);
        // The next flush writes the good values; the damaged copy stays.
        store.Flush();
        // Bad lines are gone after the flush. These keys have no notes, so they follow the header
        // without blank lines between them.
        EXPECT_EQ(engine::readTextFile(file), std::string(SettingsStore::kFileHeader).append(good));
        EXPECT_EQ(engine::readTextFile(folder / "settings.txt.bad"), c.text);
    }
}

// The file explains itself: a header, and each key's note on the line before it. Notes,
// blank lines and lines a person commented out are read as nothing.
TEST(SettingsStore, TheFileCarriesItsNotesAndReadsThemAsNothing) {
    TempFolder folder;
    const auto file = folder / "settings.txt";
    {
        SettingsStore store(file);
        store.SetFloat("MusicVolume", 0.5f);
        // A note has to stay on one comment line, so its line break is written as a space.
        store.SetComment("MusicVolume", "Music volume,\nfrom 0 to 1.");
        store.SetInt("Fullscreen", 1);
        store.SetComment("Fullscreen", "1 opens full screen, 0 in a window.");
        store.SetInt("Plain", 7);
        store.Flush();
    }
    // The keys come out sorted by name, not in the order they were set. A key with a note gets a
    // blank line and the note before it, while Plain has none and follows directly.
    std::string expected = SettingsStore::kFileHeader;
    expected += "\n# 1 opens full screen, 0 in a window.\nint Fullscreen=1\n";
    expected += "\n# Music volume, from 0 to 1.\nfloat MusicVolume=0.5\n";
    expected += "int Plain=7\n";
    EXPECT_EQ(engine::readTextFile(file), expected);

    // Adds a commented-out value, a line of spaces and a # with no space after it. None may count
    // as damage or change a value: Plain stays 7 and not 9.
    expected += "# int Plain=9\n  \n#float MusicVolume=0.1\n";
    engine::writeTextFile(file, expected, engine::kSharedFileMode);
    LogCapture log;
    const SettingsStore store(file);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(engine::fileExists(folder / "settings.txt.bad"));
    EXPECT_EQ(store.GetFloat("MusicVolume"), 0.5f);
    EXPECT_EQ(store.GetInt("Fullscreen"), 1);
    EXPECT_EQ(store.GetInt("Plain"), 7);
}

TEST(SettingsStore, AFailedFlushThrowsAndKeepsTheValues) {
    TempFolder folder;
    // A folder that is not empty takes the file's name, so the flush cannot put a file there.
    std::filesystem::create_directories(folder / "settings.txt/blocked");
    SettingsStore store(folder / "settings.txt");  // a folder in the file's place: nothing to load
    store.SetInt("SelectedMission", 0);
    EXPECT_THROW(store.Flush(), engine::StorageError);
    // The default is 1, so a 0 shows that the failed flush left the value in memory.
    EXPECT_EQ(store.GetInt("SelectedMission", 1), 0);
}

// The global store follows the config folder: after a change of folder it shows that folder's
// values, and going back brings the first folder's values back.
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
    // The setting is shared by the whole process, so it is cleared here to keep later tests from
    // using a temporary folder of this one.
    engine::DataFolder::setConfig({});
}

}  // namespace
