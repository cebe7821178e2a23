// The village's interface played through the pointer only: panels open and close, the
// dimming layer follows them, the camera ignores presses on controls, the back key asks
// before leaving, a new language reaches every label at once, and the options' switches and
// volumes do what they say.
#include <filesystem>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/SystemLocales.h"
#include "engine/scene/Camera.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EnumNames.h"
#include "game/core/TutorialFlags.h"
#include "game/services/CameraController.h"
#include "game/services/SystemInput.h"
#include "game/ui/CounterAnimation.h"
#include "game/ui/Translation.h"
#include "game/startup/City.h"
#include "game/village/shell/PanelOptions.h"
#include "game/village/shell/PanelSelectLanguage.h"
#include "tests/game/CityInterfaceFixture.h"

namespace gametest {
namespace {

using game::ManagerUI;

// Plays the village interface through taps, drags and the back key, and checks what each step
// leaves on screen. Objects are named by their path in the interface; a tap is asserted, since the
// steps after it depend on it. Effects beyond the panels are read from the player record, the
// active scene, the quit request, the log, or a listener counting save requests. The language
// table and the player record are shared by the whole program, so the language tests set the state
// they start from.
TEST_F(CityInterfaceTest, TopBarAndMainMenuAreShownAndEveryOtherPanelStartsHidden) {
    EXPECT_TRUE(shown("PanelTop"));
    EXPECT_TRUE(shown("PanelMain/Inventory"));
    EXPECT_TRUE(shown("PanelMain/Character"));
    EXPECT_TRUE(shown("PanelMain/World"));
    for (const char* p : {"PanelOptions", "PanelSelectLanguage", "PanelGDPR", "PanelQuestion", "BlackScreen", "BlockScreen"})
        EXPECT_FALSE(shown(p)) << p;
    EXPECT_FALSE(shown("FadeScreen"));  // the opening fade is over
    EXPECT_EQ(textOf("PanelTop/Gold/Count"), "800");
    EXPECT_EQ(textOf("PanelTop/Diamond/Count"), "10");
}

TEST_F(CityInterfaceTest, DimmingLayerFollowsTheOptionsAndTheLanguagePanel) {
    ASSERT_TRUE(tap("PanelTop/Options"));
    EXPECT_TRUE(shown("PanelOptions"));
    // Being shown is not enough: the layer also has to lie behind the panel it belongs to.
    EXPECT_TRUE(dimmedBehind("PanelOptions"));

    // The language button swaps the options for the language panel.
    ASSERT_TRUE(tap("PanelOptions/Language"));
    EXPECT_FALSE(shown("PanelOptions"));
    EXPECT_TRUE(shown("PanelSelectLanguage"));
    EXPECT_TRUE(dimmedBehind("PanelSelectLanguage"));
    ASSERT_TRUE(tap("PanelSelectLanguage/Close"));
    EXPECT_FALSE(shown("PanelSelectLanguage"));
    // The options were replaced, not kept waiting underneath, so closing the language panel leaves
    // nothing that needs the layer.
    EXPECT_FALSE(shown("BlackScreen"));
}

TEST_F(CityInterfaceTest, BackKeyClosesTheOpenPanelsOneByOneBeforeAskingToLeave) {
    ASSERT_TRUE(tap("PanelTop/Options"));
    input->pressBack();
    EXPECT_FALSE(shown("PanelOptions"));
    // One press does one thing: the press that closes a panel must not also ask to leave.
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_FALSE(shown("BlackScreen"));

    ASSERT_TRUE(tap("PanelTop/Options"));
    ASSERT_TRUE(tap("PanelOptions/Language"));
    // After the swap just one panel is open, so a single press clears the screen.
    input->pressBack();
    EXPECT_FALSE(shown("PanelSelectLanguage"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_FALSE(shown("BlackScreen"));

    // Nothing left to close: the key asks, and pressed again it answers No.
    input->pressBack();
    // Asserted because the next press means "No" only while the question is open; otherwise it
    // would open it.
    ASSERT_TRUE(shown("PanelQuestion"));
    EXPECT_TRUE(dimmedBehind("PanelQuestion"));
    input->pressBack();
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_FALSE(shown("BlackScreen"));
    EXPECT_FALSE(eng->quitRequested());

    // With everything closed the village answers again.
    int saves = 0;
    // The world button requests a save when it is pressed, so the count tells whether a tap got
    // through to it.
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    ASSERT_TRUE(tap("PanelMain/World"));
    EXPECT_EQ(saves, 1);
}

TEST_F(CityInterfaceTest, WhileDimmedTheSceneUnderneathCannotBeTouched) {
    ASSERT_TRUE(tap("PanelTop/Options"));
    int saves = 0;
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    // The world button lies under the dimming layer: the press lands on the layer.
    ASSERT_TRUE(tap("PanelMain/World"));
    // The tap succeeds even on a covered button, so its result proves nothing here; the missing
    // save request does.
    EXPECT_EQ(saves, 0);
    // With no active hero a press that got through would have opened this question.
    EXPECT_FALSE(shown("PanelQuestion"));
}

// Looks the camera up by name on each call, so the scene must contain a "Main Camera".
engine::Vec3 cameraPosition(engine::Engine& e) { return e.scenes().find("Main Camera")->transform().position(); }

TEST_F(CityInterfaceTest, APressThatBeginsOnAButtonNeverMovesTheCamera) {
    const engine::Vec3 start = cameraPosition(*eng);
    engine::Vec2 button;
    // Asks the layout for the position instead of fixing pixels, so the test survives a moved
    // button.
    ASSERT_TRUE(engine::ui::screenCentreOf("CanvasInterface/PanelMain/Inventory", button));
    // From the button out over the scene and on, held for a while.
    input->press(button);
    // Gives the press a frame of its own before the pointer starts to move.
    input->hold(1);
    for (int i = 1; i <= 20; ++i) {
        // Each step goes 20 pixels left and 10 up, ending 400 left and 200 up from the button,
        // well over the scene.
        input->moveTo(button + engine::Vec2{-20.0f * static_cast<float>(i), 10.0f * static_cast<float>(i)});
        input->hold(1);
    }
    // The camera eases, so a movement set off by the drag or by the release might show only later;
    // both get 30 frames.
    input->hold(30);
    input->release();
    input->hold(30);
    EXPECT_EQ(cameraPosition(*eng), start);

    // The same drag starting over the scene does move it.
    input->drag({640, 360}, {440, 460}, 20);
    input->hold(30);
    // Shows that the stillness above came from where the press began, not from a camera that could
    // not move.
    EXPECT_NE(cameraPosition(*eng), start);
}

TEST_F(CityInterfaceTest, BackKeyAsksTheExitQuestionAndYesQuits) {
    input->pressBack();
    ASSERT_TRUE(shown("PanelQuestion"));
    EXPECT_EQ(textOf("PanelQuestion/Question"), "Are you sure you want to leave?");
    ASSERT_TRUE(tap("PanelQuestion/No"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_FALSE(eng->quitRequested());

    // Asks a second time, so the question also has to work again after a "No".
    input->pressBack();
    ASSERT_TRUE(tap("PanelQuestion/Yes"));
    EXPECT_TRUE(eng->quitRequested());
}

TEST_F(CityInterfaceTest, BackKeyDoesNothingWhileTheTutorialRuns) {
    game::TutorialFlags::Instance().IsActive = true;
    input->pressBack();
    EXPECT_FALSE(shown("PanelQuestion"));
    ASSERT_TRUE(tap("PanelTop/Options"));
    input->pressBack();
    game::TutorialFlags::Instance().IsActive = false;
    EXPECT_TRUE(shown("PanelOptions"));
    EXPECT_FALSE(shown("PanelQuestion"));
}

// The lesson leads the player by the hand: the keyboard's menu keys and Enter do nothing
// while it runs, as the back key does not.
TEST_F(CityInterfaceTest, MenuKeysAndEnterDoNothingWhileTheTutorialRuns) {
    game::TutorialFlags::Instance().IsActive = true;
    for (const char key : {'i', 'h', 'm'}) input->pressKey(key);
    EXPECT_FALSE(shown("PanelInventory"));
    EXPECT_FALSE(shown("PanelCharacterBuy"));
    EXPECT_FALSE(shown("PanelQuestion"));
    game::TutorialFlags::Instance().IsActive = false;
    input->pressKey('m');  // no active hero: the question
    ASSERT_TRUE(shown("PanelQuestion"));
    game::TutorialFlags::Instance().IsActive = true;
    input->pressKey('\r');
    game::TutorialFlags::Instance().IsActive = false;
    EXPECT_TRUE(shown("PanelQuestion"));
    EXPECT_FALSE(shown("PanelCharacterBuy"));
}

// Every translated label of the interface, shown or hidden, holds its key's text in `type`.
void expectAllLabelsIn(engine::Engine& e, game::Language::Type type) {
    std::vector<game::Translation*> labels;
    // The flag includes inactive objects, without which the labels of closed panels would be
    // passed over.
    e.scenes().find("CanvasInterface")->getComponentsInChildren(labels, true);
    // Keeps the loop from passing on an empty list. A failed assert in a helper leaves just the
    // helper; the calling test goes on.
    ASSERT_GT(labels.size(), 10u);
    for (game::Translation* t : labels) {
        const std::string& shown = t->getComponent<engine::ui::Text>()->text();
        // Labels without a key carry their own texts, one per language, indexed by the number of
        // the language, so their order has to match Language::Type.
        if (t->mTranslateState == game::TranslateState::None) {
            EXPECT_EQ(shown, t->mSceneTexts[static_cast<std::size_t>(type)]) << t->gameObject().path();
        } else {
            // Reads the built-in text for the requested language, not the table in use, so a
            // wrongly set table cannot agree with itself.
            auto expected = game::Language::BuiltInText(type, t->mTranslateState);
            ASSERT_TRUE(expected) << game::EnumName(t->mTranslateState);
            EXPECT_EQ(shown, *expected) << t->gameObject().path();
        }
    }
}

// The village started with a German player record and no load of a save at all.
class CityBeforeAnyLoadTest : public CityInterfaceTest {
protected:
    void beforeStart() override {
        // With no load announced, the start itself has to apply the language.
        announceLoad = false;
        game::Language::Set(game::Language::Type::Count);  // an empty table, as at program start
        game::Player::Instance().LanguageType = game::Language::Type::DE;
    }
};

TEST_F(CityBeforeAnyLoadTest, LabelsShowThePlayersLanguageFromTheStart) {
    expectAllLabelsIn(*eng, game::Language::Type::DE);
    ASSERT_TRUE(tap("PanelTop/Options"));
    EXPECT_EQ(textOf("PanelOptions/Title/Text"), *game::Language::BuiltInText(game::Language::Type::DE, game::TranslateState::Options));
    // The first press closes the options and the second opens the question, whose text must be
    // German too.
    input->pressBack();
    input->pressBack();
    EXPECT_EQ(textOf("PanelQuestion/Question"),
              *game::Language::BuiltInText(game::Language::Type::DE, game::TranslateState::ExitGameQuestion));
}

// A new game (nothing saved) on a system whose language is German.
class CityNewGameTest : public CityInterfaceTest {
protected:
    CityNewGameTest() { newGame = true; }
    void beforeStart() override {
        game::City::SpecialTemplatesActive = false;  // this run's save component reads the empty folder
        engine::SystemLocales::setSource([] { return std::vector<std::string>{"de_DE.UTF-8"}; });
        game::Language::Set(game::Language::Type::Count);  // an empty table, as at program start
    }
    void TearDown() override {
        engine::SystemLocales::setSource({});
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        game::Language::Set(game::Language::Type::EN);
        CityInterfaceTest::TearDown();
    }
};

TEST_F(CityNewGameTest, TheGameStartsInTheSystemsLanguageAndTheLanguagePanelHasItChosen) {
    EXPECT_TRUE(game::TutorialFlags::Instance().IsActive);
    EXPECT_EQ(game::Player::Instance().LanguageType, game::Language::Type::DE);
    expectAllLabelsIn(*eng, game::Language::Type::DE);
    game::ManagerUI::GetPanel<game::PanelSelectLanguage>()->Show();  // as the lesson's first step shows it
    eng->frames(1);
    EXPECT_TRUE(shown("PanelSelectLanguage/Content/DE/Outline"));
    EXPECT_FALSE(shown("PanelSelectLanguage/Content/EN/Outline"));
    EXPECT_FALSE(shown("PanelSelectLanguage/Content/PL/Outline"));
}

TEST_F(CityInterfaceTest, ChoosingGermanRetranslatesEveryLabelAndMovesTheOutline) {
    // Checked first, so that the German labels further down can be credited to the tap.
    expectAllLabelsIn(*eng, game::Language::Type::EN);
    ASSERT_TRUE(tap("PanelTop/Options"));
    ASSERT_TRUE(tap("PanelOptions/Language"));
    EXPECT_TRUE(shown("PanelSelectLanguage/Content/EN/Outline"));
    ASSERT_TRUE(tap("PanelSelectLanguage/Content/DE"));
    expectAllLabelsIn(*eng, game::Language::Type::DE);
    // The choice must reach the record, since that is what a later load applies.
    EXPECT_EQ(game::Player::Instance().LanguageType, game::Language::Type::DE);
    EXPECT_TRUE(shown("PanelSelectLanguage/Content/DE/Outline"));
    EXPECT_FALSE(shown("PanelSelectLanguage/Content/EN/Outline"));
    EXPECT_FALSE(shown("PanelSelectLanguage/Content/PL/Outline"));
    // The next load applies the stored language again.
    game::Language::Set(game::Language::Type::EN);
    // The table now says English and the record German, so the labels can turn German only through
    // the load event.
    game::Player::Instance().LanguageType = game::Language::Type::DE;  // as read from the save
    game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
    expectAllLabelsIn(*eng, game::Language::Type::DE);
}

TEST_F(CityInterfaceTest, EachLanguageRowShowsItsFlagBesideItsOwnNameInEveryLanguage) {
    ASSERT_TRUE(tap("PanelTop/Options"));
    ASSERT_TRUE(tap("PanelOptions/Language"));
    const struct {
        const char* row;
        const char* name;
    } rows[] = {{"EN", "English"}, {"PL", "Polski"}, {"DE", "Deutsch"}};
    for (game::Language::Type language : {game::Language::Type::EN, game::Language::Type::DE}) {
        game::Language::Set(language);
        float rowTop = 1e9f;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            const std::string row = std::string("PanelSelectLanguage/Content/") + r.row;
            ASSERT_TRUE(shown(row + "/Flag"));
            ASSERT_TRUE(shown(row + "/Name"));
            const auto* flag = find(row + "/Flag")->getComponent<engine::ui::Image>();
            ASSERT_TRUE(flag && flag->sprite());
            EXPECT_EQ(flag->sprite()->path, std::string("Icons/language/") + r.row);
            EXPECT_EQ(textOf(row + "/Name"), r.name);
            // The name stands on the flag's right, on its line, and the rows go down the panel.
            const engine::ui::UiRect flagRect = engine::ui::rectOf(*find(row + "/Flag")).screenRect();
            const engine::ui::UiRect nameRect = engine::ui::rectOf(*find(row + "/Name")).screenRect();
            EXPECT_LE(flagRect.xMax(), nameRect.x);
            EXPECT_NEAR(flagRect.centre().y, nameRect.centre().y, 1.0f);
            EXPECT_LT(flagRect.yMax(), rowTop);
            rowTop = flagRect.y;
        }
    }
}

TEST_F(CityInterfaceTest, WorldButtonWithoutAnActiveHeroAsksAndStaysInTheVillage) {
    int saves = 0;
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    ASSERT_TRUE(tap("PanelMain/World"));
    // The save is requested even though the hero is missing and the village is not left.
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(shown("PanelQuestion"));
    EXPECT_EQ(textOf("PanelQuestion/Question"), "You have to own at least one active hero! Do you want to choose one?");
    ASSERT_TRUE(tap("PanelQuestion/Yes"));
    EXPECT_FALSE(shown("PanelQuestion"));
    // Longer than the 70 frames within which the next test reaches the world map, so a journey
    // begun by mistake would be noticed.
    eng->frames(90);
    EXPECT_EQ(eng->scenes().active().name(), "City");
}

TEST_F(CityInterfaceTest, WorldButtonWithAnActiveHeroFadesToBlackThenLoadsTheWorldMap) {
    game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
    int saves = 0;
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    LogCapture log;
    ASSERT_TRUE(tap("PanelMain/World"));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(shown("FadeScreen"));
    eng->frames(58);  // the fade lasts a second
    EXPECT_EQ(eng->scenes().active().name(), "City");
    eng->frames(4);
    EXPECT_EQ(eng->scenes().active().name(), "World");
}

TEST_F(CityInterfaceTest, MoneyChangesRefreshTheCountersAndBounceOnlyTheOneThatChanged) {
    auto* gold = find("PanelTop/Gold")->getComponent<game::CounterAnimation>();
    auto* diamond = find("PanelTop/Diamond")->getComponent<game::CounterAnimation>();
    ASSERT_TRUE(gold && diamond);
    game::Player::AddGold(-300);
    // A negative amount spends: 800 - 300 = 500.
    EXPECT_EQ(textOf("PanelTop/Gold/Count"), "500");
    EXPECT_TRUE(gold->IsPlaying());
    EXPECT_EQ(gold->LastState(), "GoldCount");
    EXPECT_FALSE(diamond->IsPlaying());
    // Lets the gold animation run out, so that it would be seen playing again if the diamond
    // change restarted it.
    eng->frames(30);
    game::Player::AddDiamond(4);
    EXPECT_EQ(textOf("PanelTop/Diamond/Count"), "14");
    EXPECT_TRUE(diamond->IsPlaying());
    EXPECT_FALSE(gold->IsPlaying());
    // Still one play: the diamond change did not touch the gold counter.
    EXPECT_EQ(gold->Plays(), 1);
}

TEST_F(CityInterfaceTest, OptionsFollowTheLoadedRecordAndTheirSwitchesWriteIt) {
    LogCapture log;
    game::Player::Instance().AudioEnabled = false;
    const engine::AudioBackend& sound = engine::AudioBackend::current();
    game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
    EXPECT_TRUE(sound.paused());  // a record with sound off switches sound off at load
    EXPECT_TRUE(log.has(engine::LogLevel::Info, "Audio enabled: false"));
    ASSERT_TRUE(tap("PanelTop/Options"));
    EXPECT_EQ(textOf("PanelOptions/Title/Text"), "Options");
    // The outside game service means nothing on the desktop: no switch for it is shown, and
    // the record's field stays as it was.
    EXPECT_FALSE(shown("PanelOptions/Google"));
    EXPECT_TRUE(game::Player::Instance().GoogleServicesEnabled);
    ASSERT_TRUE(tap("PanelOptions/Audio"));
    EXPECT_TRUE(game::Player::Instance().AudioEnabled);
    EXPECT_FALSE(sound.paused());
}

// The two volumes beside the sound switch: a tap or a drag along a bar sets its volume, heard
// at once; closing the panel writes both to the settings file, and the next start's panel
// shows them where they were left.
TEST_F(CityInterfaceTest, TheVolumeSlidersSetWhatIsHeardAndAreKeptWhenThePanelCloses) {
    const auto settingsFile = engine::DataFolder::configFile("settings.txt");
    std::filesystem::remove(settingsFile);
    ASSERT_TRUE(tap("PanelTop/Options"));
    const auto* music = find("PanelOptions/MusicVolume/Slider")->getComponent<engine::ui::Slider>();
    const auto* effects = find("PanelOptions/EffectsVolume/Slider")->getComponent<engine::ui::Slider>();
    ASSERT_TRUE(music && effects);
    EXPECT_FLOAT_EQ(music->value(), 1.0f);
    EXPECT_EQ(textOf("PanelOptions/MusicVolume/Label"), "Music");
    EXPECT_EQ(textOf("PanelOptions/EffectsVolume/Label"), "Effects");

    // A quarter of the way along the music bar, then a drag to three quarters of the effects bar.
    const auto along = [](const engine::ui::Slider& s, float t) {
        const engine::ui::UiRect r = s.gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
        return engine::Vec2{r.x + r.width * t, r.y + r.height * 0.5f};
    };
    input->tap(along(*music, 0.25f));
    input->drag(along(*effects, 0.9f), along(*effects, 0.75f), 5);
    EXPECT_NEAR(music->value(), 0.25f, 0.01f);
    EXPECT_NEAR(effects->value(), 0.75f, 0.01f);
    EXPECT_NEAR(game::Audio::instance()->mMusic->level(), 0.25f, 0.01f);
    EXPECT_NEAR(game::Audio::instance()->mSound->level(), 0.75f, 0.01f);
    EXPECT_FALSE(std::filesystem::exists(settingsFile));  // not at every step of a drag

    ASSERT_TRUE(tap("PanelOptions/Close"));
    const engine::SettingsStore kept(settingsFile);
    EXPECT_NEAR(kept.GetFloat("MusicVolume"), 0.25f, 0.01f);
    EXPECT_NEAR(kept.GetFloat("EffectsVolume"), 0.75f, 0.01f);

    // The next start: a new village reads the settings.
    TearDown();
    SetUp();
    ASSERT_TRUE(tap("PanelTop/Options"));
    EXPECT_NEAR(find("PanelOptions/MusicVolume/Slider")->getComponent<engine::ui::Slider>()->value(), 0.25f, 0.01f);
    EXPECT_NEAR(game::Audio::instance()->mSound->level(), 0.75f, 0.01f);
    engine::SettingsStore::global().DeleteAll();
}

}  // namespace
}  // namespace gametest
