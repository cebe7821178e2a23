// The player's notices in the real village and world map: shown in the message box one after
// another once the scene is on screen, in the player's language, never over an open panel,
// during the opening fade or the first-play lesson, and never in a fight.
#include <gtest/gtest.h>

#include "game/core/TutorialFlags.h"
#include "game/core/text/Notices.h"
#include "game/startup/City.h"
#include "tests/game/CityInterfaceFixture.h"

namespace {

using game::Notice;
using game::Notices;
using game::TranslateState;

class NoticeBoxTest : public gametest::CityInterfaceTest {
protected:
    void beforeStart() override {
        game::City::SpecialTemplatesActive = false;  // a new run: its run-long objects are made
        Notices::Reset();
        Notices::Post({TranslateState::SaveFailed, "/home/anna/.local/share/emberdeep", {}});
        Notices::Post({TranslateState::SaveFileKeptAside, "Heroes.json", "/home/anna/Heroes.json.broken-20270101-120000"});
    }
    void TearDown() override {
        Notices::Reset();
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        CityInterfaceTest::TearDown();
    }
    bool pressOk() {
        const bool tapped = tap("PanelInfo/Ok");
        eng->frames(2);
        return tapped;
    }
};

TEST_F(NoticeBoxTest, NoticesComeOneAfterAnotherOnceTheVillageIsOnScreen) {
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"),
              "The game could not be saved in /home/anna/.local/share/emberdeep. Progress since the last save will be lost when "
              "the game ends. Check that the disk has free space and that the folder can be written to.");
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "The save file Heroes.json could not be loaded, so that part of your game starts anew. "
                                        "The file is kept at /home/anna/Heroes.json.broken-20270101-120000.");
    ASSERT_TRUE(pressOk());
    EXPECT_FALSE(shown("PanelInfo"));

    // The same notice again in this run is not shown again.
    Notices::Post({TranslateState::SaveFailed, "/home/anna/.local/share/emberdeep", {}});
    eng->frames(5);
    EXPECT_FALSE(shown("PanelInfo"));
}

TEST_F(NoticeBoxTest, ANoticeWaitsWhileAPanelIsOpenAndComesInThePlayersLanguage) {
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    eng->frames(30);
    ASSERT_TRUE(shown("PanelInventory"));
    Notices::Post({TranslateState::SaveFileUnreadable, "/data/Player.json", {}});
    game::Language::Set(game::Language::Type::DE);
    eng->frames(30);
    EXPECT_FALSE(shown("PanelInfo"));
    ASSERT_TRUE(tap("PanelInventory/Close"));
    eng->frames(30);
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "Die Speicherdatei /data/Player.json kann nicht gelesen werden. Das Spiel speichert nichts, "
                                        "bis sie lesbar ist: Prüfe Besitzer und Rechte der Datei und starte das Spiel dann neu.");
}

// The first-play lesson holds every control but the one it waits for: a notice waits for its
// end.
TEST_F(NoticeBoxTest, ANoticeWaitsForTheLessonToEnd) {
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(pressOk());
    game::TutorialFlags::Instance().IsActive = true;
    Notices::Post({TranslateState::SaveFailed, "/data", {}});
    eng->frames(30);
    EXPECT_FALSE(shown("PanelInfo"));
    game::TutorialFlags::Instance().IsActive = false;
    eng->frames(2);
    EXPECT_TRUE(shown("PanelInfo"));
}

TEST_F(NoticeBoxTest, ANoticeRaisedInAFightWaitsForTheWorldMapAndItsOpeningFade) {
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(pressOk());
    ASSERT_TRUE(eng->scenes().loadNow("FightMapDesert"));
    Notices::Post({TranslateState::SaveFailed, "/data", {}});
    eng->frames(120);
    EXPECT_TRUE(Notices::Waiting());
    ASSERT_TRUE(eng->scenes().loadNow("World"));
    eng->frames(30);  // the fade from black is still running
    EXPECT_TRUE(Notices::Waiting());
    eng->frames(60);
    EXPECT_FALSE(Notices::Waiting());
    EXPECT_TRUE(eng->scenes().find("CanvasInterface/PanelInfo")->activeInHierarchy());
}

}  // namespace
