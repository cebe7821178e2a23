// The inventory as the one way goods come and go: adding stacks to 20 and fills empty slots,
// the room test agrees with what adding would place, removing takes one unit.
#include "engine/core/Time.h"
#include "game/core/EnumNames.h"
#include "tests/game/GoodsFixture.h"

namespace gametest {
namespace {

using game::ItemType;

TEST_F(GoodsTest, AddingFillsTheFirstStackToTwentyThenTheFirstEmptySlot) {
    put(inv(1), ItemType::HealPlant, 15);
    inventory->AddItem(ItemType::HealPlant, 25);
    EXPECT_EQ(inv(1).Count, 20);
    // The rest went to the first empty slot as one stack.
    EXPECT_EQ(inv(0).Kind(), ItemType::HealPlant);
    EXPECT_EQ(inv(0).Count, 20);
    EXPECT_TRUE(inv(2).IsEmpty());

    // A kind that does not stack takes one slot per unit.
    inventory->AddItem(ItemType::LeatherHelm, 2);
    EXPECT_EQ(inv(2).Kind(), ItemType::LeatherHelm);
    EXPECT_EQ(inv(3).Kind(), ItemType::LeatherHelm);
    EXPECT_EQ(inv(2).Count, 1);
    EXPECT_TRUE(slotsSound());
}

TEST_F(GoodsTest, RoomTestAgreesWithWhatAddingPlaces) {
    // Three slots filled, one empty, one of them a stack of 15 healing plants.
    put(inv(0), ItemType::HealPlant, 15);
    put(inv(1), ItemType::SmallHealthPotion, 20);
    put(inv(2), ItemType::LeatherHelm, 1);
    struct Case {
        ItemType kind;
        int count;
        bool fits;
    } cases[] = {
        {ItemType::HealPlant, 0, false},   {ItemType::HealPlant, -3, false},  {ItemType::HealPlant, 25, true},
        {ItemType::HealPlant, 26, false},  {ItemType::LeatherHelm, 1, true},  {ItemType::LeatherHelm, 2, false},
        {ItemType::SmallHealthPotion, 20, true}, {ItemType::SmallHealthPotion, 21, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inventory->CanAddItem(c.kind, c.count), c.fits) << game::EnumName(c.kind) << " x" << c.count;
        // Whatever the test says is what adding does: every unit placed, or not.
        if (c.count <= 0) continue;
        const auto before = totals();
        std::vector<std::pair<const game::ItemData*, int>> saved;
        for (int i = 0; i < 4; ++i) saved.emplace_back(inv(i).Data, inv(i).Count);
        inventory->AddItem(c.kind, c.count);
        const int placed = totals()[c.kind] - (before.count(c.kind) ? before.at(c.kind) : 0);
        EXPECT_EQ(placed == c.count, c.fits) << game::EnumName(c.kind) << " x" << c.count << " placed " << placed;
        for (int i = 0; i < 4; ++i) inv(i).Set(saved[static_cast<std::size_t>(i)].first, saved[static_cast<std::size_t>(i)].second);
    }
}

TEST_F(GoodsTest, RemovingTakesOneUnitFromTheFirstSlotOrTheSelectedOne) {
    put(inv(0), ItemType::SmallHealthPotion, 1);
    put(inv(2), ItemType::SmallHealthPotion, 3);
    inventory->RemoveItem(ItemType::SmallHealthPotion);
    EXPECT_TRUE(inv(0).IsEmpty());
    EXPECT_EQ(inv(0).Count, 1);
    EXPECT_EQ(inv(2).Count, 3);
    inventory->RemoveItem(ItemType::Heart);  // none held: nothing happens
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 3);

    // By record: only the selected slot, and only when it holds exactly that record.
    game::PanelInventory::SelectedIndex = 2;
    inventory->RemoveItem(*record(ItemType::Heart));
    EXPECT_EQ(inv(2).Count, 3);
    inventory->RemoveItem(*record(ItemType::SmallHealthPotion));
    EXPECT_EQ(inv(2).Count, 2);
    game::PanelInventory::SelectedIndex = 9;  // past the end
    inventory->RemoveItem(*record(ItemType::SmallHealthPotion));
    EXPECT_EQ(inv(2).Count, 2);
}

TEST_F(GoodsTest, OutsideTheVillageTheOpenInventoryPausesTheGameUnlessTheLessonRuns) {
    ASSERT_NE(game::Player::CurrentScene(), "City");  // the fixture's scene stands for a fight
    inventory->Show();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(inventory->mOpened);
    inventory->Hide();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(inventory->IsShown());
    game::TutorialFlags::Instance().IsActive = true;
    inventory->Show();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    inventory->Hide();
    // Beside another panel it neither dims nor pauses, and closing it closes that panel.
    game::TutorialFlags::Instance().IsActive = false;
    warehouse->Show();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(inventory->IsShown());
    inventory->Hide();
    EXPECT_FALSE(warehouse->IsShown());

    // Closing it after the fight has ended tells the listeners (the loot waits for it).
    int told = 0;
    bool finished = false;
    inventory->CloseInventory.push_back([&] { ++told; });
    game::PanelInventory::FightFinished = [&] { return finished; };
    inventory->Show();
    inventory->Hide();
    finished = true;
    inventory->Show();
    inventory->Hide();
    game::PanelInventory::FightFinished = nullptr;
    EXPECT_EQ(told, 1);
}

TEST_F(GoodsTest, CountLabelShowsOnlyAboveOneAndAnEmptySlotShowsItsPlaceholder) {
    game::Item& helm = equip(game::SlotType::Head);
    engine::GameObject& label = *inv(0).gameObject().find("Count");
    put(inv(0), ItemType::HealPlant, 1);
    EXPECT_FALSE(label.activeSelf());
    inv(0).AddCount(6);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(label.getComponent<engine::ui::Text>()->text(), "7");
    EXPECT_TRUE(inv(0).gameObject().find("Icon")->activeSelf());
    inv(0).SetEmpty();
    EXPECT_FALSE(label.activeSelf());
    EXPECT_FALSE(inv(0).gameObject().find("Icon")->activeSelf());
    // Inventory slots have no placeholder picture; equipment slots show theirs when empty.
    EXPECT_FALSE(inv(0).gameObject().find("IconEmpty")->activeSelf());
    helm.SetEmpty();
    EXPECT_TRUE(helm.gameObject().find("IconEmpty")->activeSelf());
    put(helm, ItemType::LeatherHelm, 1);
    EXPECT_FALSE(helm.gameObject().find("IconEmpty")->activeSelf());
}

}  // namespace
}  // namespace gametest
