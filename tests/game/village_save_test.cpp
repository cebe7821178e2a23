// The real village with the save component: a saved language and sound choice apply as soon
// as the village opens, a quit writes the village's files, and a second visit leaves no
// listener of the first visit's panels on the bus.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/storage/Aes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "game/player/goods/Goods.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/startup/City.h"
#include "game/ui/ManagerUI.h"
#include "game/village/shell/PanelOptions.h"
#include "game/village/stations/PanelStation.h"
#include "tests/game/SaveTestSupport.h"
#include "tests/support/LessonOver.h"

namespace game {
namespace {

using Event = GameEventManager::Event;

class VillageSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerComponents();
        City::SpecialTemplatesActive = false;
        GameEventManager::Reset();
        savetest::ResetRecords();
        previousData = engine::DataFolder::data();
        engine::DataFolder::setData(data.path());
        testing_support::StartWithTheLessonOver(data.path());
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        GameEventManager::Reset();
        savetest::ResetRecords();
        City::SpecialTemplatesActive = false;
        Audio::SetEnabled(true);
        Language::Set(Language::Type::EN);
        engine::DataFolder::setData(previousData);
    }

    // Declared before the engine and therefore destroyed after it.
    testing_support::TempFolder data;
    std::filesystem::path previousData;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(VillageSaveTest, TheSavedLanguageAndSoundApplyWhenTheVillageOpens) {
    Player saved;
    saved.LanguageType = Language::Type::DE;
    saved.AudioEnabled = false;
    saved.Gold = 55;
    // The file holds encrypted JSON, the same form the quit test reads back. It has to exist
    // before the City scene is loaded, because the saved values must apply on opening.
    engine::writeTextFile(data.path() / "Player.json", engine::AES::Encrypt(std::string_view(engine::toJson(saved))), engine::kPrivateFileMode);

    eng->scenes().loadNow("City");
    eng->frame();
    EXPECT_EQ(Player::Instance().Gold, 55);
    EXPECT_EQ(Language::Current(), Language::Type::DE);
    const PanelOptions* options = ManagerUI::GetPanel<PanelOptions>();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->_audio.get(), nullptr);
    // The stored choice must reach the switch in the options as well as the back end, which is
    // checked next.
    EXPECT_FALSE(options->_audio.get()->isOn());
    EXPECT_TRUE(engine::AudioBackend::current().paused());

    // A second visit: the first visit's panels are gone, and so are their listeners.
    const std::size_t listeners = GameEventManager::ListenerCount(Event::DataLoaded);
    // Loading another scene in between ends the first visit, so City is built anew.
    eng->scenes().loadNow("Loading");
    eng->scenes().loadNow("City");
    eng->frame();
    // An equal count means that the new panels replaced the old ones. A higher one would mean that
    // listeners of the first visit survived.
    EXPECT_EQ(GameEventManager::ListenerCount(Event::DataLoaded), listeners);
    EXPECT_EQ(Language::Current(), Language::Type::DE);
}

TEST_F(VillageSaveTest, QuittingTheVillageSavesWhatThePlayerDid) {
    eng->scenes().loadNow("City");
    eng->frame();
    Player::AddGold(-300);
    engine::Application::notifyQuit();
    // A separate object, so the gold checked below can come only from the file and not from the
    // player still in memory.
    Player back;
    engine::fromJsonOverwrite(engine::AES::Decrypt(engine::readTextFile(data.path() / "Player.json")), back);
    // The village starts with 800 gold here, and 800 - 300 leaves 500.
    EXPECT_EQ(back.Gold, 500);
    EXPECT_TRUE(engine::fileExists(data.path() / "Heroes.json"));
}

// Goods left in the stations (a recipe, ingredients, a result waiting for room) come back on
// the next visit in the same slots.
TEST_F(VillageSaveTest, TheStationsKeepTheirSlotsOverAQuitAndANewVisit) {
    eng->scenes().loadNow("City");
    eng->frame();
    PanelAlchemy* alchemy = ManagerUI::GetPanel<PanelAlchemy>();
    PanelCrafting* crafting = ManagerUI::GetPanel<PanelCrafting>();
    ASSERT_TRUE(alchemy && crafting);
    // The slots are filled directly, without dragging goods from the inventory, since only saving
    // and loading matter here.
    alchemy->GetRecipeItem()->Set(Content::GetItemData(ItemType::SmallHealthPotionBook), 1);
    // Slots 1 and 3 are filled and slot 0 stays empty. A save that packed the goods together would
    // bring the plant back in slot 0.
    alchemy->mItems[1]->Set(Content::GetItemData(ItemType::HealPlant), 1);
    alchemy->mItems[3]->Set(Content::GetItemData(ItemType::Heart), 1);
    crafting->mItems[0]->Set(Content::GetItemData(ItemType::SmallHealthPotion), 1);
    engine::Application::notifyQuit();

    eng->scenes().loadNow("Loading");
    eng->scenes().loadNow("City");
    eng->frame();
    // The earlier pointers belong to panels of the scene that was left, so both are looked up
    // again.
    alchemy = ManagerUI::GetPanel<PanelAlchemy>();
    crafting = ManagerUI::GetPanel<PanelCrafting>();
    ASSERT_TRUE(alchemy && crafting);
    EXPECT_EQ(alchemy->GetRecipeItem()->Kind(), ItemType::SmallHealthPotionBook);
    EXPECT_EQ(alchemy->mItems[0]->Kind(), ItemType::None);
    EXPECT_EQ(alchemy->mItems[1]->Kind(), ItemType::HealPlant);
    EXPECT_EQ(alchemy->mItems[3]->Kind(), ItemType::Heart);
    EXPECT_EQ(crafting->mItems[0]->Kind(), ItemType::SmallHealthPotion);
    // The crafting recipe was never set, so it must still be empty and must not pick up the one
    // saved for the cauldron.
    EXPECT_TRUE(crafting->GetRecipeItem()->IsEmpty());
}

}  // namespace
}  // namespace game
