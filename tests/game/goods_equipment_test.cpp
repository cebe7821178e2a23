// The equipment panel: it shows what the hero wears, the hero wears what its slots show once
// the pointer is lifted, its statistics follow, and experience costs one diamond a tenth.
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/game/GoodsFixture.h"

namespace gametest {
namespace {

using game::ItemType;
using game::SlotType;

// The tests work on the real panels of the GoodsTest fixture: they change a hero, the player or a
// slot, open a panel, act on it by pointer or by a direct call, and read the result from the
// slots, the labels and the hero. Worn goods travel in a circle, from the hero's Equipment entries
// into the slots on Show and back to the entries after a drag. A test that changes such state
// behind an open panel has to run a frame or call the panel's refresh before it looks.
std::string textAt(engine::GameObject* root, const char* path) { return root->find(path)->getComponent<engine::ui::Text>()->text(); }

TEST_F(GoodsTest, EquipmentShowsWhatTheHeroWearsAndTheHeroWearsWhatTheSlotsShow) {
    warrior->Equipment[0] = ItemType::LeatherHelm;   // Head
    warrior->Equipment[6] = ItemType::RingOfStr;     // Ring
    warrior->Equipment[9] = ItemType::LeatherBelt;   // Belt
    equipment->Show();
    EXPECT_TRUE(equipment->IsShown());
    EXPECT_TRUE(inventory->IsShown());  // beside it
    EXPECT_EQ(equip(SlotType::Head).Kind(), ItemType::LeatherHelm);
    EXPECT_EQ(equip(SlotType::Ring).Kind(), ItemType::RingOfStr);
    EXPECT_EQ(equip(SlotType::Belt).Kind(), ItemType::LeatherBelt);
    EXPECT_TRUE(equip(SlotType::Chest).IsEmpty());
    // The ten slots in the order of the hero's entries.
    const SlotType order[] = {SlotType::Head, SlotType::Chest, SlotType::Hands, SlotType::Legs, SlotType::Neck,
                              SlotType::Shoulders, SlotType::Ring, SlotType::Boots, SlotType::Weapon, SlotType::Belt};
    // Entry i of the hero's Equipment belongs to slot i, so a changed order would dress him in the
    // wrong places; index 6, for example, has to stay the ring.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(equipment->_items[i]->Slot, order[i]) << i;

    // Taking the ring off by pointer: the hero no longer wears it after the release.
    eng->frames(1);
    // The drag takes its screen points from the elements' rectangles, so these have to be laid out
    // first.
    engine::ui::UiSystem::get().layout();
    input->drag(engine::ui::rectOf(equip(SlotType::Ring).gameObject()).screenCentre(),
                engine::ui::rectOf(inv(2).gameObject()).screenCentre(), 8);
    EXPECT_EQ(inv(2).Kind(), ItemType::RingOfStr);
    EXPECT_EQ(warrior->Equipment[6], ItemType::None);
    EXPECT_EQ(warrior->Equipment[0], ItemType::LeatherHelm);
    // The ring's strength must be gone from the sum, which leaves 6 from the helmet and 4 from the
    // belt.
    EXPECT_EQ(warrior->GetItemBonus(game::ParameterType::Strength), 6 + 4) << "the helmet's and the belt's";
}

TEST_F(GoodsTest, EquipmentDressesTheHeroActiveWhenItOpens) {
    warrior->Equipment[0] = ItemType::LeatherHelm;
    equipment->Show();
    EXPECT_EQ(equipment->mHero, warrior);
    equipment->Hide();
    game::Hero* mage = game::Hero::Get(game::HeroType::Talven);
    ResetHero(*mage, 8);
    mage->Equipment[0] = ItemType::MagicCap;
    // The panel is closed while the active hero changes; the next Show has to pick up the new one.
    game::Team::Instance().ActiveHero = game::HeroType::Talven;
    equipment->Show();
    EXPECT_EQ(equipment->mHero, mage);
    EXPECT_EQ(equip(SlotType::Head).Kind(), ItemType::MagicCap);
    EXPECT_TRUE(textAt(root, "PanelEquipment/MainInfo").starts_with("Talven\n"));
    equipment->Hide();
    ResetHero(*mage, 1);
}

TEST_F(GoodsTest, PressingWearableGoodsLightsTheSlotTheyFitUntilRelease) {
    equipment->Show();
    put(inv(0), ItemType::LeatherHelm, 1);
    eng->frames(1);
    engine::GameObject* light = equip(SlotType::Head).gameObject().find("Background");
    // The press is held without a release, because the light is meant to last only that long.
    ASSERT_TRUE(input->press("CanvasInterface/PanelInventory/Items/Slot0"));
    eng->frames(1);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_EQ(equipment->_currentSelected, SlotType::Head);
    input->release();
    eng->frames(1);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(equipment->_currentSelected, SlotType::None);
}

TEST_F(GoodsTest, EquipmentStatisticsShowTheHeroAndWhatHisEquipmentAdds) {
    warrior->Level = 6;
    warrior->Equipment[0] = ItemType::LeatherHelm;
    equipment->Show();
    // The helmet adds 6 strength and 5 vitality.
    EXPECT_EQ(textAt(root, "PanelEquipment/MainInfo"), "Falgrim\nLevel: 6\nClass: Warrior\nHealth: 255");
    // The line break in the expected text ends the number, so a value such as 1040 would not pass.
    EXPECT_TRUE(textAt(root, "PanelEquipment/Stats/Text").starts_with("Strength: 104\n"));
    EXPECT_TRUE(textAt(root, "PanelEquipment/Stats/Bonus").starts_with("+6\n+0\n+5\n"));
}

TEST_F(GoodsTest, ExperienceCostsOneDiamondATenthAndNeverMoreDiamondsThanThePlayerHas) {
    warrior->Level = 2;  // needs 60
    equipment->Show();
    auto* button = root->find("PanelEquipment/ButtonExp")->getComponent<engine::ui::Button>();
    auto* bar = root->find("PanelEquipment/SliderExp")->getComponent<engine::ui::Slider>();
    game::Player::Instance().Diamonds = 1;
    // The diamonds were set after Show, so the button's state has to be worked out again.
    equipment->SetButtonExpActive();
    ASSERT_TRUE(button->interactable());
    button->click();
    EXPECT_FLOAT_EQ(warrior->Experience, 6.0f);
    // One diamond buys a tenth of the 60 needed, 6 points, so the bar stands at 6 / 60 = 0.1.
    EXPECT_NEAR(bar->value(), 0.1f, 1e-5f);
    EXPECT_EQ(game::Player::Instance().Diamonds, 0);
    EXPECT_FALSE(button->interactable());
    // Even a press that reaches it with no diamond left buys nothing.
    equipment->AddExp();
    EXPECT_FLOAT_EQ(warrior->Experience, 6.0f);
    EXPECT_EQ(game::Player::Instance().Diamonds, 0);
}

TEST_F(GoodsTest, MessageBoxRunsEachWaitingActionOnceAndHidesItsOptionalParts) {
    int a = 0, b = 0;
    const int ownerA = 0;
    info->Set("One", {&ownerA, [&] { ++a; }});
    // Owners are compared by address, so only the second action runs and a ends at 10, not 11.
    info->Set("Two", {&ownerA, [&] { a += 10; }});  // replaces the first, same owner
    // Without an owner this action joins the waiting one instead of replacing it.
    info->Set("Three", {nullptr, [&] { ++b; }}, true);
    info->Show();
    EXPECT_EQ(textAt(root, "PanelInfo/Info"), "Three");
    EXPECT_TRUE(root->find("PanelInfo/Icon")->activeSelf());
    EXPECT_FALSE(root->find("PanelInfo/Item")->activeSelf());
    info->onOk();
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(info->IsShown());
    info->onOk();  // nothing left waiting
    // Running either action again would raise the sum above 10 + 1.
    EXPECT_EQ(a + b, 11);
}

}  // namespace
}  // namespace gametest
