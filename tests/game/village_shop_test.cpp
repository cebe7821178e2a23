// Trading in the real village: the quantity dialog, selling, and the sell list's goods going
// back to the inventory when the shop closes or the game is saved. Every case checks that
// goods and money are conserved exactly: what leaves the player's possession is paid for,
// and what is paid for arrives, with empty, nearly full and full inventories.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/DataFolder.h"
#include "game/player/goods/Goods.h"
#include "game/startup/City.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/shop/PanelBuyCount.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/SellList.h"
#include "tests/game/CityInterfaceFixture.h"
#include "tests/support/LessonOver.h"

namespace {

using game::ItemData;
using game::ItemType;

// What the player owns: gold, diamonds and the units of every kind in the inventory and the
// shop's sell list together.
struct Possessions {
    int gold = 0;
    int diamonds = 0;
    std::map<ItemType, int> units;
    // Compares both amounts and the whole map. A kind listed with 0 units differs from a kind not
    // listed, which is why owned() adds entries only for filled slots.
    bool operator==(const Possessions&) const = default;
};

// Most cases take a snapshot with owned(), act through taps, and compare the next snapshot with
// the first one plus the expected change. The three panel pointers belong to the loaded village,
// and SetUp looks them up anew each time.
class VillageShop : public gametest::CityInterfaceTest {
protected:
    void SetUp() override {
        CityInterfaceTest::SetUp();
        inv = game::PanelInventory::Find();
        shop = game::ManagerUI::GetPanel<game::PanelBuy>();
        count = game::ManagerUI::GetPanel<game::PanelBuyCount>();
        ASSERT_TRUE(inv && shop && count);
        // slots(), owned() and sell() all walk this list, so it has to be filled before a test
        // uses them.
        inv->CollectSlots();
        ASSERT_GE(inv->mItems.size(), 4u);
    }
    // A fresh village for the next case of a table.
    void fresh() {
        // The test framework has already run SetUp before the body starts, so the first case uses
        // that village. Later cases tear it down and build another, which also renews the panel
        // pointers.
        if (first_) {
            first_ = false;
            return;
        }
        TearDown();
        SetUp();
    }
    bool first_ = true;
    const ItemData& record(ItemType kind) { return *game::Content::GetItemData(kind); }
    int slots() const { return static_cast<int>(inv->mItems.size()); }
    // Fills `n` slots with goods that do not stack (one unit each).
    void fillSlots(int n) {
        // One call for each unit, so n calls take n slots. With n at zero or below nothing is
        // added.
        for (int i = 0; i < n; ++i) inv->AddItem(ItemType::SmallHealthPotionBook, 1);
    }
    game::SellList& sellList() { return *shop->mSellList.get(); }
    Possessions owned() {
        Possessions p{game::Player::Instance().Gold, game::Player::Instance().Diamonds, {}};
        // Stacks of the same kind are added together: slots with 20 and 3 seeds count as 23. How
        // goods are spread over the slots therefore does not matter to the comparison.
        for (auto& h : inv->mItems)
            if (game::Item* s = h.get(); s && !s->IsEmpty()) p.units[s->Data->Type] += s->Count;
        // Goods waiting in the sell list still belong to the player, so moving them there or back
        // must leave the total unchanged.
        for (game::Item* s : sellList().Items()) p.units[s->Data->Type] += s->Count;
        return p;
    }
    void openSellTab() {
        // The shop needs a buy list before it is shown, even though the test goes straight on to
        // the sell tab.
        shop->Set(game::Content::ShopItems);
        shop->Show();
        ASSERT_TRUE(tap("PanelBuy/Tabs/Sell"));
    }
    // Moves the first inventory slot holding `kind` into the sell list, as a drop does.
    void sell(ItemType kind) {
        // Stops at the first match, so two books in two slots need two calls.
        for (auto& h : inv->mItems)
            if (game::Item* s = h.get(); s && !s->IsEmpty() && s->Data->Type == kind) {
                // Hands over the inventory slot itself with its whole stack, not a chosen number
                // of units.
                sellList().AddSellItem(*s);
                return;
            }
        FAIL() << "no " << static_cast<int>(kind) << " in the inventory";
    }
    bool infoSays(game::TranslateState key) {
        // Both conditions are needed, because the text alone could be left over from a message
        // that is no longer shown.
        return shown("PanelInfo") && textOf("PanelInfo/Info") == game::Language::GetString(key);
    }
    void buyWithDialog(const ItemData& r, int units) {
        count->Set(r);
        count->Show();
        // The dialog starts at one unit, so 5 units take four taps on Plus.
        for (int i = 1; i < units; ++i) ASSERT_TRUE(tap("PanelBuyCount/CountSelector/Plus"));
        ASSERT_EQ(count->_countSelector->Count(), units);
        ASSERT_TRUE(tap("PanelBuyCount/Ok"));
    }

    game::PanelInventory* inv = nullptr;
    game::PanelBuy* shop = nullptr;
    game::PanelBuyCount* count = nullptr;
};

struct BuyCase {
    const char* name;
    int filledSlots;    // -1: every slot but one, -2: every slot
    int pumpkinStack;   // seeds already in a stack (taking one slot)
    ItemType kind;
    int units;
    bool bought;
    int gold;  // paid when bought
};

TEST_F(VillageShop, BuyingAQuantityConservesGoodsAndMoney) {
    // Pumpkin seeds cost 5 gold, a diamond 150 gold.
    const BuyCase cases[] = {
        {"empty inventory", 0, 0, ItemType::PumpkinSeeds, 5, true, 25},
        {"one free slot takes a full stack", -1, 0, ItemType::PumpkinSeeds, 20, true, 100},
        {"full, the stack takes the rest", -2, 15, ItemType::PumpkinSeeds, 5, true, 25},
        {"full, one unit too many", -2, 15, ItemType::PumpkinSeeds, 6, false, 0},
        {"full inventory", -2, 0, ItemType::PumpkinSeeds, 1, false, 0},
        {"diamonds need no room", -2, 0, ItemType::DiamondPlayer, 3, true, 450},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        int fill = c.filledSlots == -1 ? slots() - 1 : c.filledSlots == -2 ? slots() : c.filledSlots;
        if (c.pumpkinStack > 0) {
            inv->AddItem(ItemType::PumpkinSeeds, c.pumpkinStack);
            --fill;
        }
        fillSlots(fill);
        game::Player::Instance().Gold = 5000;
        const ItemData& r = record(c.kind);
        Possessions expected = owned();
        buyWithDialog(r, c.units);
        if (c.bought) {
            expected.gold -= c.gold;
            if (c.kind == ItemType::DiamondPlayer) expected.diamonds += c.units;
            else expected.units[c.kind] += c.units;
        }
        EXPECT_EQ(owned(), expected);
        EXPECT_EQ(count->IsShown(), !c.bought) << "a refused purchase keeps the dialog open";
        EXPECT_EQ(infoSays(game::TranslateState::InventoryIsFull), !c.bought);
    }
}

TEST_F(VillageShop, TheDialogPricesTheCountAndRefusesWhatThePlayerCannotPay) {
    // A copy, so the prices can be changed without altering the shared record that other tests
    // use.
    ItemData dear = record(ItemType::PumpkinSeeds);
    dear.PriceGold = 12;
    dear.PriceDiamonds = 1;
    game::Player::Instance().Gold = 59;
    game::Player::Instance().Diamonds = 10;
    count->Set(dear);
    count->Show();
    // The count is already one, and a tap on Minus must leave it there.
    ASSERT_TRUE(tap("PanelBuyCount/CountSelector/Minus"));
    EXPECT_EQ(count->_countSelector->Count(), 1) << "never below one";
    // Four taps bring the count from 1 to 5, so the price is 5 x 12 = 60 gold and 5 x 1 = 5
    // diamonds. With 59 gold and 10 diamonds only the gold falls short.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tap("PanelBuyCount/CountSelector/Plus"));
    EXPECT_EQ(textOf("PanelBuyCount/Price/Gold/Count"), "60");
    EXPECT_EQ(textOf("PanelBuyCount/Price/Diamond/Count"), "5");
    EXPECT_FALSE(count->_buttonOk->interactable()) << "59 gold do not pay 60";
    // Only the amount the player lacks changes colour; the diamonds, which he can pay, keep the
    // normal one.
    EXPECT_NE(find("PanelBuyCount/Price/Gold/Count")->getComponent<engine::ui::Text>()->color, game::ManagerUI::mNormalTextColor);
    EXPECT_EQ(find("PanelBuyCount/Price/Diamond/Count")->getComponent<engine::ui::Text>()->color, game::ManagerUI::mNormalTextColor);
    // The tap still lands on the disabled button, so the unchanged gold and the missing seeds show
    // that the button really does nothing.
    ASSERT_TRUE(tap("PanelBuyCount/Ok"));
    EXPECT_EQ(game::Player::Instance().Gold, 59);
    EXPECT_EQ(inv->CountOf(ItemType::PumpkinSeeds), 0);
    // The count stands at 5 and thirty more taps would make it 35, so it has to stop at the limit
    // on the way.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(tap("PanelBuyCount/CountSelector/Plus"));
    EXPECT_EQ(count->_countSelector->Count(), 20) << "never above twenty";
    // Setting the goods again, even the same ones, must discard the count left by the last use.
    count->Set(dear);
    EXPECT_EQ(count->_countSelector->Count(), 1) << "every purchase starts at one";
}

TEST_F(VillageShop, SellingPaysTheGoldPriceOfEveryUnitAndNoDiamonds) {
    game::Player::Instance().Diamonds = 10;
    inv->AddItem(ItemType::PumpkinSeeds, 3);
    inv->AddItem(ItemType::DiamondPlayer, 1);  // a gold price and nothing back for diamonds
    openSellTab();
    EXPECT_TRUE(shown("PanelInventory")) << "the inventory opens beside the sell tab";
    EXPECT_FALSE(shop->mSell->interactable());
    EXPECT_TRUE(shown("PanelBuy/SellTab/ScrollView/SellViewport/Info"));
    sell(ItemType::PumpkinSeeds);
    sell(ItemType::DiamondPlayer);
    const int value = 3 * 5 + 150;  // three seeds and a diamond at their gold prices
    EXPECT_EQ(textOf("PanelBuy/SellTab/Gold/Count"), std::to_string(value));
    EXPECT_TRUE(shop->mSell->interactable());
    EXPECT_FALSE(shown("PanelBuy/SellTab/ScrollView/SellViewport/Info"));
    const int gold = game::Player::Instance().Gold;
    ASSERT_TRUE(tap("PanelBuy/SellTab/ButtonSell"));
    EXPECT_EQ(textOf("PanelQuestion/Question"), game::Language::GetString(game::TranslateState::SellAllQuestion));
    ASSERT_TRUE(tap("PanelQuestion/Yes"));
    EXPECT_EQ(game::Player::Instance().Gold, gold + value);
    EXPECT_EQ(game::Player::Instance().Diamonds, 10);
    EXPECT_TRUE(sellList().Items().empty());
    EXPECT_EQ(textOf("PanelBuy/SellTab/Gold/Count"), "0");
    EXPECT_EQ(inv->CountOf(ItemType::PumpkinSeeds), 0);
    EXPECT_FALSE(shown("PanelQuestion"));
}

TEST_F(VillageShop, TheFirstTouchOnAnOfferOpensItsCard) {
    shop->Set(game::Content::ShopFarming);
    shop->Show();
    ASSERT_TRUE(input->tap(find("PanelBuy/BuyTab/ScrollView/Viewport/Content")->child(0)->path()));
    EXPECT_TRUE(shown("PanelPreview")) << "a card hidden by the inventory before it ever opened opens all the same";
    // Compares record pointers, so the card must show the offer that was touched and not merely
    // similar goods.
    EXPECT_EQ(game::PanelPreview::mSelectedItem, game::Content::ShopFarming[0]);
    EXPECT_TRUE(shown("PanelPreview/ButtonsHolder/Buy"));
}

TEST_F(VillageShop, TheSellTabOpensOnceAndTheBuyTabClosesTheInventory) {
    openSellTab();
    // The shop moves aside to make room for the inventory, and its close button is hidden for as
    // long as the two stand together.
    EXPECT_EQ(shop->mRect->anchoredPosition, (engine::Vec2{-240, 0}));
    EXPECT_FALSE(shown("PanelBuy/ButtonClose"));
    // Tapped again while it is already open, to show that a repeat changes nothing that the return
    // to the buy tab cannot undo.
    ASSERT_TRUE(tap("PanelBuy/Tabs/Sell"));
    EXPECT_TRUE(shop->SellTabShown());
    ASSERT_TRUE(tap("PanelBuy/Tabs/Buy"));
    EXPECT_TRUE(shop->BuyTabShown());
    EXPECT_FALSE(shown("PanelInventory"));
    EXPECT_EQ(shop->mRect->anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_TRUE(shown("PanelBuy/ButtonClose"));
    EXPECT_TRUE(dimmedBehind("PanelBuy"));
}

struct ReturnCase {
    const char* name;
    ItemType kind;
    int lots, units;  // the sell list holds this many lots of this many units of the kind
    int stack;        // units of the kind left in one inventory slot (0: none)
    int freeSlots;    // free slots left once the goods are in the sell list
    int left;         // units that find no room and stay in the list
};

TEST_F(VillageShop, ClosingTheShopPutsTheSellListBackOrStaysOpenWhenTheInventoryIsFull) {
    // Seeds stack to 20 in a slot; the recipe books do not stack.
    const ReturnCase cases[] = {
        {"room for all", ItemType::SmallHealthPotionBook, 2, 1, 0, 2, 0},
        {"room for one of the two", ItemType::SmallHealthPotionBook, 2, 1, 0, 1, 1},
        {"no room", ItemType::SmallHealthPotionBook, 2, 1, 0, 0, 2},
        {"a stack that fits back only in part", ItemType::PumpkinSeeds, 1, 15, 10, 0, 5},
        {"a stack that fills the one left and a free slot", ItemType::PumpkinSeeds, 1, 15, 10, 1, 0},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        for (int i = 0; i < c.lots; ++i) inv->AddItem(c.kind, c.units);
        openSellTab();
        for (int i = 0; i < c.lots; ++i) sell(c.kind);
        ASSERT_EQ(sellList().Items().size(), static_cast<std::size_t>(c.lots));
        if (c.stack > 0) inv->AddItem(c.kind, c.stack);
        fillSlots(slots() - c.freeSlots - (c.stack > 0 ? 1 : 0));
        const Possessions before = owned();
        ASSERT_TRUE(tap("PanelInventory/Close"));  // closing the inventory closes the shop
        eng->frames(1);
        EXPECT_EQ(owned(), before);
        EXPECT_EQ(shop->IsShown(), c.left > 0);
        int left = 0;
        for (const game::Item* s : sellList().Items()) left += s->Count;
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(infoSays(game::TranslateState::InventoryIsFull), c.left > 0);
        if (c.left > 0) {
            EXPECT_TRUE(shown("PanelInventory")) << "the inventory stays beside it to make room";
        }
    }
}

TEST_F(VillageShop, ASaveRequestPutsTheSellListBackFirst) {
    inv->AddItem(ItemType::PumpkinSeeds, 7);
    openSellTab();
    sell(ItemType::PumpkinSeeds);
    // Someone who reacts to the request after the shop (the save component) finds them back.
    int seen = -1;
    // Subscribed after the shop woke, so this covers listeners that came later. The test with the
    // early listener covers the other order.
    auto late = game::GameEventManager::Subscribe(game::GameEventManager::Event::RequestSaveData,
                                                  [&] { seen = inv->CountOf(ItemType::PumpkinSeeds); });
    game::GameEventManager::Dispatch(game::GameEventManager::Event::RequestSaveData);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(sellList().Items().empty());
    EXPECT_TRUE(shop->IsShown()) << "the shop itself stays open";
}

// The save component subscribes to save requests long before the village's panels wake (it
// lives across scenes): the goods must still be back before it reads the inventory.
class VillageShopSave : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        game::City::SpecialTemplatesActive = false;  // this village makes its own save component
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        previous = engine::DataFolder::data();
        engine::DataFolder::setData(data.path());
        testing_support::StartWithTheLessonOver(data.path());
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        game::GameEventManager::Reset();
        game::City::SpecialTemplatesActive = false;
        engine::DataFolder::setData(previous);
    }
    testing_support::TempFolder data;
    std::filesystem::path previous;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(VillageShopSave, ListenersThatCameBeforeTheShopFindTheSellListBackInTheInventory) {
    // Two marks tell failures apart: -1 means that the listener was never called, and -2 that it
    // was called before the inventory was known.
    int seen = -1;
    game::PanelInventory* inv = nullptr;
    // The lambda holds the pointer by reference, so it sees the inventory assigned further down
    // although it is subscribed before the village is loaded.
    auto early = game::GameEventManager::Subscribe(game::GameEventManager::Event::RequestSaveData, [&] {
        seen = inv ? inv->CountOf(ItemType::PumpkinSeeds) : -2;
    });
    eng->scenes().loadNow("City");
    eng->frames(2);
    inv = game::PanelInventory::Find();
    game::PanelBuy* shop = game::ManagerUI::GetPanel<game::PanelBuy>();
    ASSERT_TRUE(inv && shop);
    inv->CollectSlots();
    inv->AddItem(ItemType::PumpkinSeeds, 4);
    shop->Set(game::Content::ShopFarming);
    shop->Show();
    // Called directly, since this fixture has no tap helper.
    shop->onSellTab();
    // Moves every filled slot into the sell list. The check that follows makes sure that the seeds
    // counted at the quit have come back and were not there all along.
    for (auto& h : inv->mItems)
        if (game::Item* s = h.get(); s && !s->IsEmpty()) shop->mSellList->AddSellItem(*s);
    ASSERT_EQ(inv->CountOf(ItemType::PumpkinSeeds), 0);
    engine::Application::notifyQuit();  // a quit asks for a save
    // A result of 0 would mean that this listener ran while the seeds were still in the sell list.
    EXPECT_EQ(seen, 4);
}

TEST_F(VillageShopSave, TheTradePanelsFindEveryPartTheyLookUp) {
    // Has to exist before the scene is loaded, or messages written while the panels wake would be
    // missed.
    gametest::LogCapture log;
    eng->scenes().loadNow("City");
    eng->frames(2);
    auto* shop = game::ManagerUI::GetPanel<game::PanelBuy>();
    auto* count = game::ManagerUI::GetPanel<game::PanelBuyCount>();
    ASSERT_TRUE(shop && count);
    // Both panels are filled and opened, so that lookups made only at that point are covered as
    // well.
    shop->Set(game::Content::ShopItems);
    shop->Show();
    shop->onSellTab();
    count->Set(*game::Content::ShopFarming[0]);
    count->Show();
    eng->frames(2);
    for (const char* part : {"PanelBuy", "PanelBuyCount", "PanelDialogue", "BuyItem", "Inhabitants"})
        EXPECT_EQ(log.count(std::string("under CanvasInterface/") + part), 0) << part;
    EXPECT_EQ(log.count("has not the expected component"), 0);
    EXPECT_EQ(log.count("in FriendlyData"), 0);
}

}  // namespace
