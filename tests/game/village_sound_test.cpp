// With sound on, the real village plays its music and a tap on a menu button is heard
// (checked against the silent back end's record); with sound off neither is heard. Paying
// and being paid ring the coins, a finished brew chimes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/SilentAudioBackend.h"
#include "game/core/Content.h"
#include "game/heroes/Hero.h"
#include "game/services/Audio.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/SellList.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/stations/PanelStation.h"
#include "tests/game/CityInterfaceFixture.h"

namespace {

// Runs the real village on the silent audio back end and reads that back end's record to tell
// which clips were asked for and which of them could be heard. The helpers fetch the record anew
// at each call and search it by clip name. Two tests compare a menu click with sound on and off.
// The third drives a table of trades and one brew through the panels, with a fresh village for
// each row, and compares the play count of one clip before and after the action.
class VillageSound : public gametest::CityInterfaceTest {
protected:
    engine::SilentAudioBackend& record() {
        // The back end is global and held by its base type, so the cast proves that the silent one
        // is installed. The check is EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        EXPECT_NE(b, nullptr);
        return *b;
    }
    bool looping(const std::string& clip) {
        for (const auto& s : record().sounding())
            if (s.loop && s.clip == clip) return true;
        return false;
    }
    bool heard(const std::string& clip) {
        // A play is recorded even when sound is off, so the clip name alone is not enough; the
        // heard flag must be set too.
        for (const auto& p : record().played())
            if (p.clip == clip && p.heard) return true;
        return false;
    }
};

TEST_F(VillageSound, MusicPlaysAndAButtonClickIsHeard) {
    ASSERT_NE(game::Audio::instance(), nullptr) << "the village start-up creates the sound service";
    EXPECT_TRUE(looping("Audio/CityBackground"));
    EXPECT_TRUE(heard("Audio/CityBackground"));
    // Checked before the tap, so that the click found afterwards can only come from it.
    EXPECT_FALSE(heard("Audio/UIClick_Loud"));
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    eng->frames(2);
    EXPECT_TRUE(heard("Audio/UIClick_Loud"));
}

TEST_F(VillageSound, WithSoundOffTheClickIsNotHeard) {
    game::Audio::SetEnabled(false);
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    eng->frames(2);
    // The click was still requested, which shows that the silence comes from the setting and not
    // from a tap that missed its button.
    EXPECT_GE(record().count("Audio/UIClick_Loud"), 1);
    EXPECT_FALSE(heard("Audio/UIClick_Loud"));
    // The setting is static and would otherwise stay off for whatever runs next.
    game::Audio::SetEnabled(true);
}

// Every trade that moves money rings the coins once, a purchase refused for want of gold
// rings nothing, and a brew chimes when the potion is made.
TEST_F(VillageSound, TradesRingTheCoinsAndAFinishedBrewChimes) {
    using game::ItemType;
    // An ASSERT that fails inside a lambda leaves only that lambda; the calling case goes on.
    auto shop = [this](const std::vector<const game::ItemData*>& offers) {
        game::PanelBuy* panel = game::ManagerUI::GetPanel<game::PanelBuy>();
        ASSERT_NE(panel, nullptr);
        panel->Set(offers);
        panel->Show();
    };
    auto buySeedsWithTheDialog = [&] {
        shop(game::Content::ShopFarming);
        ASSERT_TRUE(tap("PanelBuy/BuyTab/ScrollView/Viewport/Content/#0"));
        ASSERT_TRUE(tap("PanelPreview/ButtonsHolder/Buy"));
        // The dialog starts at one unit, so this buys a single one.
        ASSERT_TRUE(tap("PanelBuyCount/Ok"));
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* clip;
        int times;
    };
    const Case cases[] = {
        {"seeds through the quantity dialog", buySeedsWithTheDialog, "Audio/coins", 1},
        {"seeds the player cannot pay",
         [&] {
             // With no gold the same taps run to the end, but no purchase follows.
             game::Player::Instance().Gold = 0;
             buySeedsWithTheDialog();
         },
         "Audio/coins", 0},
        {"a recipe from its card",
         [&] {
             shop(game::Content::ShopAlchemy);
             ASSERT_TRUE(tap("PanelBuy/BuyTab/ScrollView/Viewport/Content/#6"));
             ASSERT_TRUE(tap("PanelRecipePreview/ButtonsHolder/Buy"));
             ASSERT_TRUE(tap("PanelQuestion/Yes"));
         },
         "Audio/coins", 1},
        {"selling the sell list",
         [&] {
             game::PanelInventory* inv = game::PanelInventory::Find();
             inv->AddItem(ItemType::PumpkinSeeds, 2);
             shop(game::Content::ShopFarming);
             ASSERT_TRUE(tap("PanelBuy/Tabs/Sell"));
             // In the fresh village the seeds just added are expected in the first slot.
             game::ManagerUI::GetPanel<game::PanelBuy>()->mSellList.get()->AddSellItem(*inv->mItems[0].get());
             ASSERT_TRUE(tap("PanelBuy/SellTab/ButtonSell"));
             ASSERT_TRUE(tap("PanelQuestion/Yes"));
         },
         "Audio/coins", 1},
        {"recruiting the warrior",
         [&] {
             ASSERT_TRUE(tap("PanelMain/Character"));
             ASSERT_TRUE(tap("PanelCharacterBuy/ScrollView/Viewport/Content/Character0"));
             ASSERT_TRUE(tap("PanelRecruit/Recruit"));
             ASSERT_TRUE(tap("PanelQuestion/Yes"));
         },
         "Audio/coins", 1},
        {"experience bought with a diamond",
         [&] {
             // Set directly instead of recruiting, so that no other payment rings the coins in
             // this case.
             game::Hero::Get(game::HeroType::Falgrim)->Bought = true;
             game::TeamHandler::CreateHero(game::HeroType::Falgrim);
             eng->frames(2);
             ASSERT_TRUE(input->tap("CityHero_1/HeroPlace/Falgrim/Canvas/Button"));
             ASSERT_TRUE(tap("PanelChoose/Equipment"));
             ASSERT_TRUE(tap("PanelEquipment/ButtonExp"));
             EXPECT_EQ(game::Player::Instance().Diamonds, 9);
         },
         "Audio/coins", 1},
        {"brewing a potion",
         [&] {
             ASSERT_TRUE(input->tap("Village/Cauldron"));
             game::PanelAlchemy* cauldron = game::ManagerUI::GetPanel<game::PanelAlchemy>();
             const game::ItemCombinationData* book = game::Content::GetCombinationItem(ItemType::SmallHealthPotionBook);
             ASSERT_TRUE(cauldron && book);
             cauldron->GetRecipeItem()->Set(game::Content::GetItemData(book->Recipe), 1);
             // One unit goes into each slot, straight from the recipe's list and without passing
             // through the inventory.
             for (std::size_t i = 0; i < book->CombinationItem.size(); ++i)
                 cauldron->mItems[i]->Set(game::Content::GetItemData(book->CombinationItem[i].Type), 1);
             cauldron->OnButtonCreateClick();
             // Three seconds of work at 60 frames each, 180, plus 5 frames for the result to
             // appear.
             eng->frames(3 * 60 + 5);
             ASSERT_TRUE(shown("PanelInfo"));
         },
         "Audio/item_created", 1},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row uses the village the framework has set up, and the framework tears down
        // the last one, so each SetUp keeps its one TearDown.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        // Taken after the new village is up, so only plays caused by the action count.
        const int before = record().count(c.clip);
        c.act();
        eng->frames(2);
        // An exact difference also catches a clip that rings twice for one trade.
        EXPECT_EQ(record().count(c.clip) - before, c.times);
    }
}

}  // namespace
