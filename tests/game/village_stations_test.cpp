// The cauldron and the anvil in the real village: a tap opens the station with the inventory,
// the ingredient test, the three seconds of work, the result in the inventory as soon as the
// work ends, and the progressions. The conservation table runs planting, harvest, brewing and
// forging with empty, nearly full and full inventories and checks that no unit of goods and no
// coin appears or vanishes.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/ItemAction.h"
#include "game/village/farm/Farm.h"
#include "game/village/farm/FarmGround.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/services/CameraController.h"
#include "game/village/stations/PanelStation.h"
#include "game/village/stations/StationTap.h"
#include "tests/game/CityInterfaceFixture.h"

namespace {

using game::ItemType;
using game::PanelStation;

// Everything the player owns: gold, diamonds and units per kind in the inventory, the station
// slots and the plots (a planted seed counts as its seed until it is harvested).
struct Possessions {
    int gold = 0, diamonds = 0;
    // A kind the player has no unit of must have no entry here. The comparison below goes entry by
    // entry, so a kind stored with 0 differs from a missing one; whoever takes units away erases
    // the entry at 0.
    std::map<ItemType, int> units;
    bool operator==(const Possessions&) const = default;
    // GoogleTest finds this function by its name and argument type and calls it when a comparison
    // fails, so the message lists both sets of goods kind by kind.
    friend void PrintTo(const Possessions& p, std::ostream* os) {
        *os << "gold " << p.gold << ", diamonds " << p.diamonds;
        for (auto [kind, n] : p.units) *os << ", " << game::EnumName(kind) << " " << n;
    }
};

// Holds the three panels and two recipes that the tests share. The helpers put goods straight into
// slots, without taking them from anywhere, so a test takes its snapshot with possessions() after
// the goods are laid out and before the action under test.
class VillageStations : public gametest::CityInterfaceTest {
protected:
    void SetUp() override {
        CityInterfaceTest::SetUp();
        inv = game::PanelInventory::Find();
        alchemy = game::ManagerUI::GetPanel<game::PanelAlchemy>();
        crafting = game::ManagerUI::GetPanel<game::PanelCrafting>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // these pointers without testing them again.
        ASSERT_TRUE(inv && alchemy && crafting);
        inv->CollectSlots();
        potionBook = game::Content::GetCombinationItem(ItemType::SmallHealthPotionBook);
        ASSERT_NE(potionBook, nullptr);
        ASSERT_TRUE(game::Content::CombinationsCrafting && !game::Content::CombinationsCrafting->List.empty());
        // The address of a table entry, not a copy: it stays good as long as the list is not
        // changed. The tests read ingredients and result from it and so name no forged item
        // themselves.
        forging = &game::Content::CombinationsCrafting->List.front();
    }

    static const game::ItemData* record(ItemType kind) { return game::Content::GetItemData(kind); }
    // Ingredient i goes into slot i with one unit each; a recipe that wants three of a kind names
    // it three times. The recipe must not have more ingredients than the station has slots, and
    // slots beyond the last ingredient keep what they held.
    static void fill(PanelStation& station, const game::ItemCombinationData& c) {
        station.GetRecipeItem()->Set(record(c.Recipe), 1);
        for (std::size_t i = 0; i < c.CombinationItem.size(); ++i)
            station.mItems[i]->Set(record(c.CombinationItem[i].Type), 1);
    }
    // Every inventory slot but `freeSlots` holds a full stack of something no action here uses.
    void fillInventory(int freeSlots) {
        // The free slots are the last ones: with 10 slots and 1 free, slots 0 to 8 are filled and
        // slot 9 is left as it was, not emptied. Adding to the index instead of subtracting from
        // the size keeps the unsigned arithmetic from wrapping when more free slots are asked for
        // than exist.
        for (std::size_t i = 0; i + static_cast<std::size_t>(freeSlots) < inv->mItems.size(); ++i)
            inv->mItems[i]->Set(record(ItemType::Candle), game::Item::MaxStack);
    }
    void clearInventory() {
        for (auto& h : inv->mItems) h->SetEmpty();
    }
    // Counts the recipe slot along with the ingredient slots, so a recipe that was used up by
    // mistake would show as a missing unit.
    Possessions possessions() const {
        Possessions p{game::Player::Instance().Gold, game::Player::Instance().Diamonds, {}};
        // Empty slots are left out before the map is touched, because operator[] would create an
        // entry with 0 and make two equal sets of goods compare as different.
        auto count = [&](const game::Item* s) {
            if (s && !s->IsEmpty()) p.units[s->Kind()] += s->Count;
        };
        for (const auto& h : inv->mItems) count(h.get());
        // The casts give both pointers one type; from two different panel types the braced list
        // could not deduce its element type.
        for (PanelStation* st : {static_cast<PanelStation*>(alchemy), static_cast<PanelStation*>(crafting)}) {
            for (const auto& h : st->mItems) count(h.get());
            count(st->GetRecipeItem());
        }
        // A plot with nothing on it reports None and adds no entry; any other plot counts as one
        // unit, however far it has grown.
        for (const auto& h : game::Farm::Instance->mFarmGround)
            if (h->Type() != ItemType::None) p.units[h->Type()] += 1;
        return p;
    }
    // Goes through the camera and the input like a finger: a point 0.2 above the plot's origin is
    // projected to the screen and tapped there. The plot therefore has to be in view.
    void tapPlot(game::FarmGround& plot) {
        const engine::Vec3 s =
            engine::Camera::main()->worldToScreenPoint(plot.transform().position() + engine::Vec3{0, 0.2f, 0});
        input->tap(engine::Vec2{s.x, s.y});
    }
    // Runs 185 frames: 180 for three seconds at 60 frames a second, and 5 to spare. It does not
    // check that the work began, so the same call serves a station that is expected to refuse.
    void work(PanelStation& station) {
        game::OpenStation(station);
        station.OnButtonCreateClick();
        eng->frames(3 * 60 + 5);
    }

    // Borrowed pointers, looked up anew in SetUp for each test; the fixture does not delete them.
    game::PanelInventory* inv = nullptr;
    game::PanelAlchemy* alchemy = nullptr;
    game::PanelCrafting* crafting = nullptr;
    const game::ItemCombinationData* potionBook = nullptr;
    const game::ItemCombinationData* forging = nullptr;
};

TEST_F(VillageStations, TappingTheCauldronOrTheAnvilOpensItsPanelWithTheInventoryBeside) {
    struct Case {
        const char* object;
        const char* panel;
        const char* button;
        const char* title;
        const char* label;
    };
    // The button has its own name and label in each panel, so both stand in the table beside the
    // title.
    for (const Case c : {Case{"Village/Anvil", "PanelCrafting", "ButtonCraft", "Craft", "Create"},
                         Case{"Village/Cauldron", "PanelAlchemy", "ButtonCook", "Alchemy", "Cook"}}) {
        SCOPED_TRACE(c.object);
        game::CameraController::SetPosition({-10, 5, 0});  // both stations well inside the view
        eng->frames(2);
        ASSERT_TRUE(input->tap(c.object));
        EXPECT_TRUE(shown(c.panel));
        EXPECT_TRUE(shown("PanelInventory"));
        EXPECT_TRUE(dimmedBehind("PanelInventory"));
        EXPECT_EQ(textOf(std::string(c.panel) + "/Title/Text"), c.title);
        EXPECT_EQ(textOf(std::string(c.panel) + "/" + c.button + "/Text"), c.label);
        // The station is closed through the inventory's button: the two panels belong together,
        // and the second pass needs the screen free to tap the next station.
        ASSERT_TRUE(tap("PanelInventory/Close"));
        EXPECT_FALSE(shown(c.panel));
    }
}

TEST_F(VillageStations, TheIngredientTestWantsEveryUnitOfTheRecipeInAnyOrder) {
    const ItemType H = ItemType::HealPlant, R = ItemType::Heart, N = ItemType::None;
    struct Case {
        bool recipe;
        std::vector<ItemType> slots;
        bool usable;
    };
    // The recipe wants three heal plants and one heart. The fourth case has plants enough but no
    // heart, so four filled slots alone do not pass.
    const Case cases[] = {
        {true, {H, H, H, R}, true},
        {true, {R, H, H, H}, true},
        {true, {H, R, H, N}, false},  // one heal plant short
        {true, {H, H, H, H}, false},
        {false, {H, H, H, R}, false},  // no recipe, no work
    };
    // The loop variable must stay a reference: the case number in the message is its distance from
    // the start of the array, which a copy would not have.
    for (const Case& c : cases) {
        // All four slots are set or emptied in every case, so nothing is left over from the case
        // before.
        for (std::size_t i = 0; i < 4; ++i)
            if (c.slots[i] == N) alchemy->mItems[i]->SetEmpty();
            else alchemy->mItems[i]->Set(record(c.slots[i]), 1);
        if (c.recipe) alchemy->GetRecipeItem()->Set(record(ItemType::SmallHealthPotionBook), 1);
        else alchemy->GetRecipeItem()->SetEmpty();
        EXPECT_EQ(alchemy->CheckCorrectItems(), c.usable) << "case " << (&c - cases);
    }
}

TEST_F(VillageStations, BrewingTakesThreeSecondsAndTheResultIsInTheInventoryBeforeOk) {
    ASSERT_TRUE(input->tap("Village/Cauldron"));
    fill(*alchemy, *potionBook);
    alchemy->OnButtonCreateClick();
    EXPECT_EQ(textOf("PanelAlchemy/SliderTime/Percent"), "0%");
    eng->frame();
    EXPECT_TRUE(alchemy->IsWorking());
    EXPECT_TRUE(game::ManagerUI::IsScreenBlocked());
    EXPECT_FALSE(alchemy->mItems[0]->IsDraggable);
    eng->frames(59);  // one second done: a third of the work
    EXPECT_EQ(textOf("PanelAlchemy/SliderTime/Percent"), "34%");
    eng->frames(118);  // three seconds less two frames
    EXPECT_TRUE(alchemy->IsWorking());
    EXPECT_EQ(inv->CountOf(ItemType::SmallHealthPotion), 0);
    eng->frames(5);
    EXPECT_FALSE(alchemy->IsWorking());
    EXPECT_EQ(inv->CountOf(ItemType::SmallHealthPotion), 1) << "the result is there as soon as the work ends";
    eng->frames(3);
    EXPECT_FALSE(game::ManagerUI::IsScreenBlocked());
    // The cauldron's picture stops where it rests, its holder where the panel put it.
    EXPECT_FALSE(alchemy->mAnimator->enabled());
    EXPECT_EQ(find("PanelAlchemy/Cauldron/Picture")->transform().localScale(), engine::Vec3::one());
    EXPECT_EQ(engine::ui::rectOf(*find("PanelAlchemy/Cauldron")).anchoredPosition, (engine::Vec2{0, 105}));
    EXPECT_EQ(textOf("PanelAlchemy/SliderTime/Percent"), "0%");
    EXPECT_EQ(game::Player::Instance().Alchemy, 1);  // one brew per level at the start
    EXPECT_EQ(alchemy->GetRecipeItem()->Kind(), ItemType::SmallHealthPotionBook);
    EXPECT_EQ(alchemy->GetItemSlotWhenEmpty(), alchemy->mItems[0].get());
    EXPECT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "Congratulations! You created an item!");
    // The box only tells: its Ok adds nothing more.
    ASSERT_TRUE(tap("PanelInfo/Ok"));
    EXPECT_EQ(inv->CountOf(ItemType::SmallHealthPotion), 1);
}

TEST_F(VillageStations, AnInventoryFilledDuringTheWorkLeavesTheResultInTheStation) {
    fill(*crafting, *forging);
    game::OpenStation(*crafting);
    crafting->OnButtonCreateClick();
    eng->frames(30);
    // The work began with room in the inventory and finds none at its end, half a second of work
    // having passed. The snapshot follows the filling, since the candles are new goods.
    fillInventory(0);
    const Possessions before = possessions();
    eng->frames(3 * 60);
    ASSERT_FALSE(crafting->IsWorking());
    // With no room in the inventory, the result takes the first station slot, which its own
    // ingredient has just left, and the others are empty.
    EXPECT_EQ(crafting->mItems[0]->Kind(), forging->ResultItem);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(crafting->mItems[static_cast<std::size_t>(i)]->IsEmpty());
    // The work counts toward the progression even though the result stayed in the station.
    EXPECT_EQ(game::Player::Instance().Crafting, 1);
    // Worked out from the recipe, one unit per ingredient entry. A kind named twice goes from 2 to
    // 1 to 0, and its entry is erased at 0 to match a snapshot without it.
    Possessions expected = before;
    for (const auto& c : forging->CombinationItem)
        if (--expected.units[c.Type] == 0) expected.units.erase(c.Type);
    expected.units[forging->ResultItem] += 1;
    EXPECT_EQ(possessions(), expected);
}

TEST_F(VillageStations, AStationClosedDuringTheWorkUsesNothingAndFreesTheScreen) {
    fill(*alchemy, *potionBook);
    game::OpenStation(*alchemy);
    alchemy->OnButtonCreateClick();
    eng->frames(60);
    // Taken a third of the way through the work, with the ingredients still in the slots and
    // counted.
    const Possessions before = possessions();
    alchemy->HideSilent();
    EXPECT_FALSE(alchemy->IsWorking());
    EXPECT_FALSE(game::ManagerUI::IsScreenBlocked());
    EXPECT_TRUE(alchemy->mItems[0]->IsDraggable);
    // Long enough for the whole work, so a timer that ran on behind the closed panel would be
    // noticed.
    eng->frames(3 * 60);
    EXPECT_EQ(possessions(), before);
    EXPECT_EQ(game::Player::Instance().Alchemy, 0);
    // Opened again, the same ingredients brew.
    game::OpenStation(*alchemy);
    work(*alchemy);
    // One result from two starts: the interrupted brew gave nothing, even later.
    EXPECT_EQ(inv->CountOf(potionBook->ResultItem), 1);
}

// One action of the player with the inventory in a given state, and what it must do to his
// possessions when it succeeds (units taken, units given) or when it is refused.
TEST_F(VillageStations, PlantHarvestBrewAndForgeConserveGoodsAndMoney) {
    enum class Action { Plant, Harvest, Brew, Forge };
    struct Case {
        Action action;
        int freeSlots;        // -1: an empty inventory
        bool succeeds;
        int resultStack = 0;  // units of the result already in one of the filled slots
    };
    const Case cases[] = {
        {Action::Plant, -1, false},     {Action::Plant, 1, true},       {Action::Plant, 0, true},
        {Action::Harvest, -1, true},    {Action::Harvest, 1, true},     {Action::Harvest, 0, false},
        {Action::Harvest, 0, true, 19}, {Action::Harvest, 0, false, 20},
        {Action::Brew, -1, true},       {Action::Brew, 1, true},        {Action::Brew, 0, false},
        {Action::Brew, 0, true, 19},    {Action::Brew, 0, false, 20},
        {Action::Forge, -1, true},      {Action::Forge, 1, true},       {Action::Forge, 0, false},
    };
    game::Farm* farm = game::Farm::Instance.get();
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        if (inv->IsShown()) inv->Hide();  // a tap on a free plot without seeds opens it
        clearInventory();
        for (auto& h : farm->mFarmGround) {
            h->mData = nullptr;
            h->SetPlantScale(0);
        }
        game::FarmGround& plot = *farm->mFarmGround[0].get();
        std::map<ItemType, int> taken, given;
        switch (c.action) {
            case Action::Plant: {
                if (c.freeSlots >= 0) fillInventory(c.freeSlots + 1);
                if (c.freeSlots >= 0) inv->AddItem(ItemType::PumpkinSeeds, 1);  // in the last free slot
                farm->SetSeeds(record(ItemType::PumpkinSeeds));
                const Possessions before = possessions();
                tapPlot(plot);
                // Planting moves a seed from the inventory onto the plot: nothing changes.
                EXPECT_EQ(possessions(), before);
                EXPECT_EQ(plot.Type() == ItemType::PumpkinSeeds, c.succeeds);
                EXPECT_EQ(game::Farm::mSelectedSeeds, nullptr);
                continue;
            }
            case Action::Harvest:
                plot.Set(record(ItemType::PumpkinSeeds));
                plot.SetPlantScale(plot.mMaxSize);
                taken[ItemType::PumpkinSeeds] = 1;
                given[ItemType::Pumpkin] = 1;
                break;
            case Action::Brew:
                fill(*alchemy, *potionBook);
                for (const auto& i : potionBook->CombinationItem) taken[i.Type] += 1;
                given[potionBook->ResultItem] = 1;
                break;
            case Action::Forge:
                fill(*crafting, *forging);
                for (const auto& i : forging->CombinationItem) taken[i.Type] += 1;
                given[forging->ResultItem] = 1;
                break;
        }
        if (c.freeSlots >= 0) fillInventory(c.freeSlots);
        if (c.resultStack > 0) inv->mItems[0]->Set(record(given.begin()->first), c.resultStack);
        const Possessions before = possessions();
        switch (c.action) {
            case Action::Harvest:
                tapPlot(plot);
                break;
            case Action::Brew: work(*alchemy); break;
            case Action::Forge: work(*crafting); break;
            case Action::Plant: break;
        }
        Possessions expected = before;
        if (c.succeeds) {
            for (auto [kind, n] : taken)
                if ((expected.units[kind] -= n) == 0) expected.units.erase(kind);
            for (auto [kind, n] : given) expected.units[kind] += n;
        }
        EXPECT_EQ(possessions(), expected);
        if (!c.succeeds) {
            EXPECT_EQ(textOf("PanelInfo/Info"), "Inventory is full.");
        }
        if (auto* info = game::ManagerUI::GetPanel<game::PanelInfo>(); info && info->IsShown()) info->onOk();
        for (PanelStation* st : {static_cast<PanelStation*>(alchemy), static_cast<PanelStation*>(crafting)}) {
            st->GetRecipeItem()->SetEmpty();
            for (auto& h : st->mItems) h->SetEmpty();
        }
    }
}

}  // namespace
