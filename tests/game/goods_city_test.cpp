// The goods panels in the real village, played through the pointer: the main menu opens the
// inventory, goods are dragged between its slots and into the warehouse, and every scene
// that shows the inventory has the same number of slots (they are saved by position).
#include <filesystem>

#include "engine/ui/UiSystem.h"
#include "game/heroes/Hero.h"
#include "game/village/goods/PanelDrag.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelWarehouse.h"
#include "tests/game/CityInterfaceFixture.h"

namespace gametest {
namespace {

using game::ItemType;

// These tests work the village's goods panels with simulated taps and drags, then read the result
// from the panels' slots and the scene's objects. Goods are put in through the inventory, a frame
// runs, and a drag goes from the centre of one slot to the centre of another. Panels belong to the
// loaded scene, so a test that loads a scene looks its panels up again afterwards. The last test
// compares the village's slot count with that of the other scenes.
engine::Vec2 centreOf(engine::GameObject& o) {
    // Layout is brought up to date first, so the rectangle is right even for a panel that has just
    // opened.
    engine::ui::UiSystem::get().layout();
    return engine::ui::rectOf(o).screenCentre();
}

TEST_F(CityInterfaceTest, MainMenuOpensTheInventoryAndGoodsAreDraggedBetweenItsSlots) {
    ASSERT_TRUE(tap("PanelMain/Inventory"));
    ASSERT_TRUE(shown("PanelInventory"));
    EXPECT_TRUE(dimmedBehind("PanelInventory"));
    auto* inventory = game::PanelInventory::Find();
    ASSERT_TRUE(inventory);
    inventory->AddItem(ItemType::HealPlant, 12);
    inventory->AddItem(ItemType::LeatherHelm, 1);
    // The two additions took the first empty slots, 0 and 1, so the plants are in slot 0 and slot
    // 7 is free to receive them.
    game::Item& plants = *inventory->mItems[0].get();
    game::Item& target = *inventory->mItems[7].get();
    eng->frames(1);

    input->drag(centreOf(plants.gameObject()), centreOf(target.gameObject()), 10);
    eng->frames(1);
    EXPECT_TRUE(plants.IsEmpty());
    EXPECT_EQ(target.Kind(), ItemType::HealPlant);
    EXPECT_EQ(target.Count, 12);
    // The drag state is static and shared by the panels, so a drop has to clear it as well as hide
    // the dragged picture.
    EXPECT_FALSE(game::PanelDrag::itemIsDrag);
    EXPECT_FALSE(shown("PanelDrag"));

    // The close button closes it and takes the dimming away.
    ASSERT_TRUE(tap("PanelInventory/Close"));
    EXPECT_FALSE(shown("PanelInventory"));
    EXPECT_FALSE(shown("BlackScreen"));
}

TEST_F(CityInterfaceTest, WarehouseOpensWithTheInventoryBesideItAndClosesWithIt) {
    auto* warehouse = game::ManagerUI::GetPanel<game::PanelWarehouse>();
    auto* inventory = game::PanelInventory::Find();
    ASSERT_TRUE(warehouse && inventory);
    // Only the warehouse is shown here; it brings up the inventory itself.
    warehouse->Show();
    eng->frames(1);
    EXPECT_TRUE(shown("PanelWarehouse"));
    EXPECT_TRUE(shown("PanelInventory"));
    // Both stand above the dimming layer, right behind the first of them.
    const int black = find("BlackScreen")->siblingIndex();
    EXPECT_TRUE(shown("BlackScreen"));
    // Either panel may be the lower of the two, so the dimming layer may sit directly behind
    // either one.
    EXPECT_TRUE(dimmedBehind("PanelInventory") || dimmedBehind("PanelWarehouse"));
    // A higher sibling index is drawn later, so a lower index puts the dimming layer beneath both
    // panels.
    EXPECT_LT(black, find("PanelInventory")->siblingIndex());
    EXPECT_LT(black, find("PanelWarehouse")->siblingIndex());
    EXPECT_EQ(textOf("PanelWarehouse/Title/Text"), "Deposit");

    inventory->AddItem(ItemType::SmallHealthPotion, 5);
    game::Item& potions = *inventory->mItems[0].get();
    game::Item& store = *warehouse->mItems[3].get();
    input->drag(centreOf(potions.gameObject()), centreOf(store.gameObject()), 10);
    eng->frames(1);
    EXPECT_TRUE(potions.IsEmpty());
    EXPECT_EQ(store.Count, 5);

    // The inventory's own close button is used, to show that closing it takes the warehouse along.
    ASSERT_TRUE(tap("PanelInventory/Close"));
    EXPECT_FALSE(shown("PanelInventory"));
    EXPECT_FALSE(shown("PanelWarehouse"));
}

TEST_F(CityInterfaceTest, TheGoodsPanelsFindEveryPartTheyLookUp) {
    // Capturing starts before the scene loads, so that warnings about parts not found during
    // loading are recorded too.
    LogCapture log;
    eng->scenes().loadNow("City");
    eng->frames(65);  // past the opening fade
    game::Hero* warrior = game::Hero::Get(game::HeroType::Falgrim);
    ASSERT_TRUE(warrior);
    // Set before the equipment panel opens, because the panel dresses whichever hero is active at
    // that moment.
    game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
    auto* inventory = game::PanelInventory::Find();
    ASSERT_TRUE(inventory);
    // The book lands in slot 0 and the pumpkins in slot 1, the two slots tapped below.
    inventory->AddItem(ItemType::SmallHealthPotionBook, 1);
    inventory->AddItem(ItemType::Pumpkin, 3);
    ASSERT_TRUE(game::ManagerUI::GetPanel<game::PanelEquipment>());
    game::ManagerUI::GetPanel<game::PanelEquipment>()->Show();
    game::ManagerUI::GetPanel<game::PanelWarehouse>()->Show();
    eng->frames(1);
    ASSERT_TRUE(tap("PanelInventory/Items/Slot0"));  // the recipe's card
    EXPECT_TRUE(shown("PanelRecipePreview"));
    ASSERT_TRUE(tap("PanelInventory/Items/Slot1"));  // the pumpkins' card
    EXPECT_TRUE(shown("PanelPreview"));
    game::PanelInfo::ShowMessage(game::TranslateState::InventoryIsFull);
    EXPECT_EQ(textOf("PanelInfo/Info"), "Inventory is full.");
    // Warnings are checked line by line so that a failure prints the message; errors are only
    // counted.
    for (const auto& [level, line] : log.lines) EXPECT_NE(level, engine::LogLevel::Warning) << line;
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    // The team is a singleton that outlives this test, so the chosen hero is cleared again.
    game::Team::Instance().ActiveHero = game::HeroType::None;
}

TEST_F(CityInterfaceTest, EverySceneWithAnInventoryHasAsManySlotsAsTheVillage) {
    // The size is copied before the loop, because loading another scene replaces the village's
    // panel.
    const std::size_t village = game::PanelInventory::Find()->mItems.size();
    EXPECT_GE(village, 20u);
    // The path is relative, so the test has to run from the directory that contains content.
    for (const auto& entry : std::filesystem::directory_iterator("content/Scenes")) {
        const std::string scene = entry.path().stem().string();
        if (scene == "City" || scene == "Loading") continue;
        eng->scenes().loadNow(scene);
        eng->frames(1);
        // A scene without an inventory is passed over; only those that have one must match.
        if (auto* inventory = game::PanelInventory::Find()) {
            EXPECT_EQ(inventory->mItems.size(), village) << scene;
        }
    }
}

}  // namespace
}  // namespace gametest
