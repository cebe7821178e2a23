// The goods and recipe cards: what they show and offer, where they open, when a tap
// elsewhere closes them, and purchases that test room, ask, pay and add in that order.
#include "engine/ui/Button.h"
#include "game/core/ItemAction.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/goods/CardPlacement.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelRecipePreview.h"
#include "tests/game/GoodsFixture.h"

namespace gametest {
namespace {

using game::ItemType;

class GoodsCardTest : public GoodsTest {
protected:
    void SetUp() override {
        GoodsTest::SetUp();
        card = game::ManagerUI::GetPanel<game::PanelPreview>();
        recipe = game::ManagerUI::GetPanel<game::PanelRecipePreview>();
        question = game::ManagerUI::GetPanel<game::PanelQuestion>();
        ASSERT_TRUE(card && recipe && question);
    }
    std::string text(const std::string& path) { return root->find(path)->getComponent<engine::ui::Text>()->text(); }
    bool on(const std::string& path) { return root->find(path)->activeInHierarchy(); }
    bool usable(const std::string& path) { return root->find(path)->getComponent<engine::ui::Button>()->interactable(); }
    engine::Color colour(const std::string& path) { return root->find(path)->getComponent<engine::ui::Text>()->color; }
    void open(game::Item& slot, bool buy) {
        card->Show();
        card->Set(engine::ui::rectOf(slot.gameObject()), *slot.Data, buy, game::Goods::Instance().Inventory.IsUseLocked(slot.Kind()), slot.Count);
    }
    void yes() { root->find("PanelQuestion/Yes")->getComponent<engine::ui::Button>()->click(); }

    game::PanelPreview* card = nullptr;
    game::PanelRecipePreview* recipe = nullptr;
    game::PanelQuestion* question = nullptr;
};

TEST_F(GoodsCardTest, AStackShowsItsWholeValueInTheInventoryAndOneUnitsPriceInTheShop) {
    put(inv(0), ItemType::Pumpkin, 7);  // 12 gold each
    inventory->ShowSilent();
    open(inv(0), false);
    EXPECT_EQ(text("PanelPreview/Price/GoldCount"), "84");
    EXPECT_EQ(text("PanelPreview/Name"), game::Language::GetString(record(ItemType::Pumpkin)->Name));
    card->Set(engine::ui::rectOf(inv(0).gameObject()), *record(ItemType::Pumpkin), true, false, 1);
    EXPECT_EQ(text("PanelPreview/Price/GoldCount"), "12");
}

TEST_F(GoodsCardTest, ButtonsFollowWhereTheGoodsAreAndWhatTheyAreFor) {
    inventory->ShowSilent();
    // Seeds in the inventory: buy more of them, or plant them.
    put(inv(0), ItemType::PumpkinSeeds, 3);
    open(inv(0), true);
    EXPECT_TRUE(on("PanelPreview/ButtonsHolder/Buy"));
    EXPECT_TRUE(on("PanelPreview/ButtonsHolder/UseButton"));
    EXPECT_FALSE(on("PanelPreview/ButtonsHolder/Upgrade"));
    // A potion in the village inventory: neither (it is drunk in a fight).
    put(inv(1), ItemType::SmallHealthPotion, 2);
    open(inv(1), false);
    EXPECT_FALSE(on("PanelPreview/ButtonsHolder"));
    // Seeds in the warehouse can be bought again but not planted from there.
    put(ware(0), ItemType::PumpkinSeeds, 3);
    open(ware(0), true);
    EXPECT_TRUE(on("PanelPreview/ButtonsHolder/Buy"));
    EXPECT_FALSE(on("PanelPreview/ButtonsHolder/UseButton"));
}

TEST_F(GoodsCardTest, UsingSeedsFromTheInventoryStartsPlantingAndClosesBoth) {
    const game::ItemData* planted = nullptr;
    auto before = game::ItemAction::PlantSeeds;
    game::ItemAction::PlantSeeds = [&](const game::ItemData& seeds) { planted = &seeds; };
    inventory->Show();
    put(inv(0), ItemType::PumpkinSeeds, 3);
    open(inv(0), true);
    ASSERT_TRUE(usable("PanelPreview/ButtonsHolder/UseButton"));
    root->find("PanelPreview/ButtonsHolder/UseButton")->getComponent<engine::ui::Button>()->click();
    game::ItemAction::PlantSeeds = before;
    EXPECT_EQ(planted, record(ItemType::PumpkinSeeds));
    EXPECT_FALSE(card->IsShown());
    EXPECT_FALSE(inventory->IsShown());
    EXPECT_EQ(game::PanelPreview::mSelectedItem, nullptr);
    // Planting takes the seeds itself, one per plot: using them removes nothing.
    EXPECT_EQ(inv(0).Count, 3);
}

TEST_F(GoodsCardTest, RequirementsTheHeroOrThePlayerLacksAreRed) {
    warrior->Level = 3;
    put(inv(0), ItemType::LeatherHelm, 1);  // level 6, warrior and rogue
    open(inv(0), false);
    EXPECT_TRUE(on("PanelPreview/RequireRect"));
    EXPECT_EQ(text("PanelPreview/RequireRect/Level"), "Level: 6");
    EXPECT_EQ(colour("PanelPreview/RequireRect/Level"), game::PanelPreview::Red);
    EXPECT_TRUE(on("PanelPreview/RequireRect/Class"));
    warrior->Level = 6;
    open(inv(0), false);
    EXPECT_EQ(colour("PanelPreview/RequireRect/Level"), game::PanelPreview::White);
    EXPECT_TRUE(text("PanelPreview/RequireRect/Statistics").starts_with(game::Language::GetString(game::TranslateState::Bonus) + ":\n"));

    // In the shop, a price the player cannot pay is red and Buy is not usable.
    game::Player::Instance().Gold = 100;
    card->Set(engine::ui::rectOf(inv(0).gameObject()), *record(ItemType::LeatherHelm), true, false, 1);
    EXPECT_EQ(colour("PanelPreview/Price/GoldCount"), game::PanelPreview::Red);
    EXPECT_FALSE(usable("PanelPreview/ButtonsHolder/Buy"));
}

TEST_F(GoodsCardTest, ARecipeNeedingMoreAlchemyThanThePlayerHasCannotBeBought) {
    const game::ItemData* book = nullptr;
    for (const game::ItemData* r : game::Content::ItemData)
        if (r->ReqAlchemy > 20 && r->Slot == game::SlotType::AlchemyRecipe) { book = r; break; }
    ASSERT_TRUE(book);
    game::Player::Instance().Alchemy = 20;
    game::Player::Instance().Gold = 100000;
    game::Player::Instance().Diamonds = 1000;
    recipe->Show();
    recipe->Set(engine::ui::rectOf(inv(0).gameObject()), *book, true);
    EXPECT_EQ(text("PanelRecipePreview/RequireRect/Skill"), "Alchemy: " + std::to_string(book->ReqAlchemy) + "%");
    EXPECT_EQ(colour("PanelRecipePreview/RequireRect/Skill"), game::PanelPreview::Red);
    EXPECT_FALSE(usable("PanelRecipePreview/ButtonsHolder/Buy"));
    // Its slots show the ingredients and the result, and cannot be dragged.
    const game::ItemCombinationData* combination = game::Content::GetCombinationItem(book->Type);
    ASSERT_TRUE(combination);
    auto* result = root->find("PanelRecipePreview/Items/Result")->getComponent<game::Item>();
    EXPECT_EQ(result->Kind(), combination->ResultItem);
    EXPECT_EQ(root->find("PanelRecipePreview/Items/Ingredient0")->getComponent<game::Item>()->Kind(),
              combination->CombinationItem[0].Type);
    game::Player::Instance().Alchemy = book->ReqAlchemy;
    recipe->Set(engine::ui::rectOf(inv(0).gameObject()), *book, true);
    EXPECT_TRUE(usable("PanelRecipePreview/ButtonsHolder/Buy"));
}

TEST_F(GoodsCardTest, TheCardOpensTowardsTheScreenCentre) {
    struct Case {
        engine::Vec2 pointer;
        int part;
    } cases[] = {
        {{100, 600}, 1}, {{1000, 600}, 2}, {{100, 100}, 3}, {{1000, 100}, 4}, {{640, 100}, 0}, {{100, 360}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(game::CardPlacement::GetScreenPart(c.pointer, 1280, 720), c.part) << c.pointer.x << "," << c.pointer.y;
    EXPECT_EQ(game::CardPlacement::GetScreenPart({640, 360}, 1281, 721), 0);  // integer halves

    // Screen quarter 1 (upper left): the card's top-left corner sits on the element's top-right one.
    engine::ui::RectTransform& element = engine::ui::rectOf(inv(0).gameObject());
    engine::ui::RectTransform& rect = *card->Rect();
    engine::Vec2 anchor{1, 1};
    eng->frames(1);
    game::CardPlacement::SetPosition(rect, element, 1, anchor);
    const engine::ui::UiRect e = element.canvasRect(), c = rect.canvasRect();
    EXPECT_NEAR(c.x, e.xMax(), 0.01f);
    EXPECT_NEAR(c.yMax(), e.yMax(), 0.01f);
    // Screen quarter 4 (lower right): its bottom-right corner on the element's bottom-left one; then a
    // touch on a middle line keeps those anchors.
    for (int part : {4, 0}) {
        game::CardPlacement::SetPosition(rect, element, part, anchor);
        const engine::ui::UiRect c4 = rect.canvasRect();
        EXPECT_NEAR(c4.xMax(), e.x, 0.01f) << part;
        EXPECT_NEAR(c4.y, e.y, 0.01f) << part;
    }
}

TEST_F(GoodsCardTest, ATapElsewhereClosesTheCardAndATapOnGoodsKeepsIt) {
    inventory->Show();
    root->find("Station")->setActive(true);  // empty slots above the inventory
    engine::ui::rectOf(*root->find("Station")).anchoredPosition = {0, 220};
    put(inv(0), ItemType::Pumpkin, 3);
    eng->frames(1);
    ASSERT_TRUE(input->tap("CanvasInterface/PanelInventory/Items/Slot0"));
    eng->frames(1);
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(game::PanelPreview::mSelectedItem, record(ItemType::Pumpkin));
    // Touching goods again keeps it.
    ASSERT_TRUE(input->tap("CanvasInterface/PanelInventory/Items/Slot0"));
    eng->frames(1);
    EXPECT_TRUE(card->IsShown());
    // An empty slot is "elsewhere".
    ASSERT_TRUE(input->tap("CanvasInterface/Station/Ingredient0"));
    eng->frames(1);
    EXPECT_FALSE(card->IsShown());
    // So is empty space; while the lesson forbids it, the card stays.
    ASSERT_TRUE(input->tap("CanvasInterface/PanelInventory/Items/Slot0"));
    eng->frames(1);
    ASSERT_TRUE(card->IsShown());
    game::TutorialFlags::Instance().CanDeselectItemPreview = false;
    input->tap(engine::Vec2{20, 20});
    eng->frames(1);
    EXPECT_TRUE(card->IsShown());
    game::TutorialFlags::Instance().CanDeselectItemPreview = true;
    input->tap(engine::Vec2{20, 20});
    eng->frames(1);
    EXPECT_FALSE(card->IsShown());
}

// A tap on a Buy that cannot be used keeps the card (goods or recipe) open and says what is
// missing, the first of gold, diamonds and the farming, alchemy or crafting level; nothing is
// asked, paid or added.
TEST_F(GoodsCardTest, ATapOnABuyThatCannotBeUsedKeepsTheCardAndSaysWhy) {
    using game::TranslateState;
    game::ItemData helmForDiamonds = *record(ItemType::LeatherHelm);  // 285 gold
    helmForDiamonds.PriceDiamonds = 5;
    auto recipeNeeding = [](game::SlotType slot, bool alchemy) -> const game::ItemData* {
        for (const game::ItemData* r : game::Content::ItemData)
            if (r->Slot == slot && (alchemy ? r->ReqAlchemy : r->ReqCrafting) > 0 && r->PriceDiamonds == 0) return r;
        return nullptr;
    };
    const game::ItemData* potionBook = recipeNeeding(game::SlotType::AlchemyRecipe, true);
    const game::ItemData* forgeBook = recipeNeeding(game::SlotType::CraftRecipe, false);
    ASSERT_TRUE(potionBook && forgeBook);
    struct Case {
        const char* what;
        const game::ItemData* goods;
        bool recipeCard;
        int gold, diamonds, level;  // the level is farming for goods, alchemy and crafting for recipes
        TranslateState message;
    } cases[] = {
        {"gold short", record(ItemType::LeatherHelm), false, 284, 10, 0, TranslateState::NotEnoughGold},
        {"gold and diamonds short", &helmForDiamonds, false, 100, 0, 0, TranslateState::NotEnoughGold},
        {"diamonds short", &helmForDiamonds, false, 800, 4, 0, TranslateState::NotEnoughDiamonds},
        {"farming too low", record(ItemType::GarlicSeeds), false, 800, 10, 2, TranslateState::FarmingTooLow},
        {"recipe, gold short", forgeBook, true, forgeBook->PriceGold - 1, 10, 100, TranslateState::NotEnoughGold},
        {"recipe, alchemy too low", potionBook, true, 100000, 10, 0, TranslateState::AlchemyTooLow},
        {"recipe, crafting too low", forgeBook, true, 100000, 10, 0, TranslateState::CraftingTooLow},
    };
    inventory->Show();
    put(inv(0), ItemType::Pumpkin, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Player& player = game::Player::Instance();
        player.Gold = c.gold;
        player.Diamonds = c.diamonds;
        player.Farming = player.Alchemy = player.Crafting = c.level;
        game::Panel* shown = c.recipeCard ? static_cast<game::Panel*>(recipe) : card;
        const std::string buy = std::string(c.recipeCard ? "PanelRecipePreview" : "PanelPreview") + "/ButtonsHolder/Buy";
        // Opened from a slot holding goods, as a tap on it does.
        ASSERT_TRUE(input->tap("CanvasInterface/PanelInventory/Items/Slot0"));
        eng->frames(1);
        shown->Show();
        if (c.recipeCard) recipe->Set(engine::ui::rectOf(inv(0).gameObject()), *c.goods, true);
        else card->Set(engine::ui::rectOf(inv(0).gameObject()), *c.goods, true, false, 1);
        eng->frames(1);
        ASSERT_FALSE(usable(buy));
        ASSERT_TRUE(input->tap("CanvasInterface/" + buy));
        eng->frames(1);
        EXPECT_TRUE(shown->IsShown());
        EXPECT_TRUE(infoShows(c.message));
        EXPECT_FALSE(question->IsShown());
        EXPECT_EQ(player.Gold, c.gold);
        EXPECT_EQ(player.Diamonds, c.diamonds);
        EXPECT_EQ(inventory->CountOf(c.goods->Type), 0);
        closeInfo();
        shown->HideSilent();
    }
    // With the money and the level there, the same tap asks to buy.
    game::Player::Instance().Farming = 3;
    card->Show();
    card->Set(engine::ui::rectOf(inv(0).gameObject()), *record(ItemType::LeatherHelm), true, false, 1);
    eng->frames(1);
    ASSERT_TRUE(input->tap("CanvasInterface/PanelPreview/ButtonsHolder/Buy"));
    eng->frames(1);
    EXPECT_TRUE(question->IsShown());
    EXPECT_FALSE(info->IsShown());
}

// A purchase: room first, then the question, then payment, then the goods. Any step that
// fails leaves money and goods as they were.
TEST_F(GoodsCardTest, APurchaseTestsRoomAsksPaysAndAddsOrChangesNothing) {
    const game::ItemData& helm = *record(ItemType::LeatherHelm);  // 285 gold, not stackable
    struct Case {
        const char* what;
        int freeSlots;
        int goldAtYes;  // the gold the player has when answering Yes
        bool asked, bought;
    } cases[] = {
        {"room and money", 1, 800, true, true},
        {"no room: no question", 0, 800, false, false},
        {"money spent while the question waited", 2, 200, true, false},
        {"exactly the price", 1, 285, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i) put(inv(i), ItemType::SmallHealthPotion, 20);
        for (int i = 0; i < c.freeSlots; ++i) inv(i).SetEmpty();
        if (info->IsShown()) closeInfo();
        question->HideSilent();
        game::Player::Instance().Gold = 800;
        game::Player::Instance().Diamonds = 10;
        open(inv(3), true);
        card->Set(engine::ui::rectOf(inv(3).gameObject()), helm, true, false, 1);
        card->onBuy();
        EXPECT_EQ(question->IsShown(), c.asked);
        EXPECT_EQ(infoShows(game::TranslateState::InventoryIsFull), !c.asked);
        EXPECT_EQ(card->IsShown(), !c.asked);  // with no room the card stays for another choice
        game::Player::Instance().Gold = c.goldAtYes;
        if (c.asked) yes();
        EXPECT_EQ(game::Player::Instance().Gold, c.bought ? c.goldAtYes - 285 : c.goldAtYes);
        EXPECT_GE(game::Player::Instance().Gold, 0);
        EXPECT_EQ(game::Player::Instance().Diamonds, 10);
        EXPECT_EQ(inventory->CountOf(ItemType::LeatherHelm), c.bought ? 1 : 0);
        EXPECT_FALSE(question->IsShown());
    }
}

TEST_F(GoodsCardTest, TheDiamondTokenNeedsNoRoomAndPaysDiamonds) {
    for (int i = 0; i < 4; ++i) put(inv(i), ItemType::SmallHealthPotion, 20);
    const game::ItemData& token = *record(ItemType::DiamondPlayer);
    card->Show();
    card->Set(engine::ui::rectOf(inv(0).gameObject()), token, true, false, 1);
    const int gold = game::Player::Instance().Gold;
    card->onBuy();
    ASSERT_TRUE(question->IsShown());
    yes();
    EXPECT_EQ(game::Player::Instance().Diamonds, 11);
    EXPECT_EQ(game::Player::Instance().Gold, gold - 150) << "a diamond costs 150 gold";
}

TEST_F(GoodsCardTest, ASkillCardOffersTheNextRankAndTrainsItOnlyWhenPaid) {
    game::ISkill& hit = *warrior->Skill[0];
    hit.SetLevel(0);
    const int price = 350, diamonds = 2;  // the hit's second rank
    card->Show();
    card->Set(engine::ui::rectOf(inv(0).gameObject()), hit, true, false);
    EXPECT_EQ(text("PanelPreview/Price/Type"), "Rank: 2");
    EXPECT_EQ(text("PanelPreview/Price/GoldCount"), std::to_string(price));
    EXPECT_TRUE(on("PanelPreview/ButtonsHolder/Upgrade"));
    EXPECT_FALSE(on("PanelPreview/ButtonsHolder/Buy"));
    EXPECT_FALSE(on("PanelPreview/RequireRect"));

    // Money gone while the question waited: nothing is paid, the rank stays.
    card->onUpgrade();
    ASSERT_TRUE(question->IsShown());
    game::Player::Instance().Gold = price - 1;
    yes();
    EXPECT_EQ(hit.Level(), 0);
    EXPECT_EQ(game::Player::Instance().Gold, price - 1);

    game::Player::Instance().Gold = price;
    card->Show();
    card->Set(engine::ui::rectOf(inv(0).gameObject()), hit, true, false);
    card->onUpgrade();
    yes();
    EXPECT_EQ(hit.Level(), 1);
    EXPECT_EQ(game::Player::Instance().Gold, 0);
    EXPECT_EQ(game::Player::Instance().Diamonds, 10 - diamonds);
    hit.SetLevel(0);
}

}  // namespace
}  // namespace gametest
