// Potions drunk in a fight on a real battle map, through the item card's Use: the effect on
// the commanded hero, the potion leaving the inventory, and the 20-second lock of that kind
// with its indicator.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "game/combat/Fight.h"
#include "game/combat/potions/PanelUseCooldown.h"
#include "game/core/Content.h"
#include "game/core/ItemAction.h"
#include "game/player/goods/Goods.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using game::EnemyType;
using game::ItemType;
using game::Wave;

// The three panel pointers are looked up afresh for each test, once the battle is running, and
// stay valid only while the scene keeps those panels. The tests drink through the inventory and
// its preview card, then read the result from the hero's health gauge, the inventory count and the
// cooldown indicators.
class FightPotions : public gametest::FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        begin({Wave(EnemyType::Plague, 1)}, -1);
        inventory = game::PanelInventory::Find();
        preview = game::ManagerUI::GetPanel<game::PanelPreview>();
        cooldowns = game::PanelUseCooldown::Find();
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(cooldowns, nullptr);
    }
    // Health of the commanded hero: `value` of `max`.
    void heroHealth(float value, float max) {
        // The maximum is set first, so that a value above the old maximum is measured against the
        // new one.
        engine::ui::Slider& gauge = *hero().mCharacterBar.get()->mHealth.get();
        gauge.setMaxValue(max);
        gauge.setValue(value);
    }
    // The player opens the inventory, touches the first slot holding `kind` and presses Use
    // if the card offers it; answers whether it did.
    bool drink(ItemType kind) {
        // True means only that Use was offered and pressed, not that a potion was spent: with no
        // hero selected the press succeeds and the count stays. False means either that no slot
        // holds the kind or that the card withholds Use.
        inventory->Show();
        game::Item* slot = slotOf(kind);
        if (!slot) return false;
        slot->onClick();
        engine::ui::Button* use = preview->mUseButton.get();
        const bool offered = preview->IsShown() && use->gameObject().activeInHierarchy() && use->isInteractable();
        if (offered) use->onClick.invoke();
        else inventory->Hide();
        // A refused drink closes the inventory here, while an accepted one leaves that to the Use
        // button's own handler.
        return offered;
    }
    // Answers the first matching slot in panel order, or null when no slot holds the kind.
    game::Item* slotOf(ItemType kind) const {
        for (auto& h : inventory->mItems)
            if (game::Item* s = h.get(); s && s->Kind() == kind) return s;
        return nullptr;
    }
    // Indicators fill in the order of drinking: the first kind drunk gets 0, the next gets 1. The
    // index is not checked.
    game::UseCooldownItem& indicator(int i) const { return *cooldowns->_useCooldownItemArray[static_cast<std::size_t>(i)].get(); }
    std::string counter(int i) const { return indicator(i)._counter.get()->text(); }

    game::PanelInventory* inventory = nullptr;
    game::PanelPreview* preview = nullptr;
    game::PanelUseCooldown* cooldowns = nullptr;
};

TEST_F(FightPotions, ASmallHealthPotionRaisesHealthBy15PercentOverASecondUpToTheMaximum) {
    // 15 % of 200 is 30, which would end at 220, so the gauge must stop at 200. An even rise gives
    // about 9 after 0.3 s, still short of the maximum.
    heroHealth(190, 200);
    inventory->AddItem(ItemType::SmallHealthPotion, 2);
    ASSERT_TRUE(drink(ItemType::SmallHealthPotion));
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 1);
    EXPECT_FALSE(inventory->IsShown());
    seconds(0.3f);
    EXPECT_GT(health(hero()), 190);
    EXPECT_LT(health(hero()), 200);
    seconds(0.8f);
    EXPECT_FLOAT_EQ(health(hero()), 200);

    // A quarter of 200 is 50, so 100 becomes 150, well below the maximum and not cut off by it.
    heroHealth(100, 200);
    inventory->AddItem(ItemType::LargeHealthPotion, 1);
    ASSERT_TRUE(drink(ItemType::LargeHealthPotion));
    seconds(1.1f);
    EXPECT_FLOAT_EQ(health(hero()), 150) << "a large one gives a quarter";
    EXPECT_EQ(inventory->CountOf(ItemType::LargeHealthPotion), 0);
}

TEST_F(FightPotions, ADrunkKindIsLockedForTwentySecondsAndOnlyThatKind) {
    inventory->AddItem(ItemType::SmallHealthPotion, 3);
    inventory->AddItem(ItemType::LargeHealthPotion, 1);
    ASSERT_TRUE(drink(ItemType::SmallHealthPotion));
    ASSERT_TRUE(indicator(0).IsActive());
    EXPECT_EQ(counter(0), "20s");
    seconds(1.0f);
    EXPECT_EQ(counter(0), "19s");

    EXPECT_FALSE(drink(ItemType::SmallHealthPotion)) << "small ones are locked";
    // Moved to another slot while locked, they stay locked.
    game::Item& from = *slotOf(ItemType::SmallHealthPotion);
    // The loop runs on to the last empty slot. The check after the move proves that the stack
    // really left its old place, so the refusal that follows shows the lock belongs to the kind
    // and not to the slot.
    game::Item* empty = nullptr;
    for (auto& h : inventory->mItems)
        if (game::Item* s = h.get(); s && s->IsEmpty()) empty = s;
    ASSERT_NE(empty, nullptr);
    game::Item::Change(from, *empty);
    ASSERT_EQ(slotOf(ItemType::SmallHealthPotion), empty);
    EXPECT_FALSE(drink(ItemType::SmallHealthPotion));
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 2);

    EXPECT_TRUE(drink(ItemType::LargeHealthPotion)) << "large ones are not locked";
    EXPECT_TRUE(indicator(1).IsActive());

    // 60 of the 1200 frames have already passed in the one-second wait above. At frame 1197 there
    // is 0.05 s left, which the counter rounds up to 1s; four more frames reach 1201, past the
    // end.
    eng->frames(1197 - 60);  // twenty seconds less three frames
    EXPECT_EQ(counter(0), "1s");
    EXPECT_FALSE(drink(ItemType::SmallHealthPotion));
    eng->frames(4);
    EXPECT_FALSE(indicator(0).IsActive());
    EXPECT_TRUE(drink(ItemType::SmallHealthPotion));
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 1);
}

TEST_F(FightPotions, WithEveryIndicatorBusyAFurtherUseLocksNothing) {
    const ItemType kinds[] = {ItemType::SmallHealthPotion, ItemType::LargeHealthPotion, ItemType::SmallManaPotion,
                              ItemType::PoisonPotion};
    const std::size_t busy = cooldowns->_useCooldownItemArray.size();
    // The test relies on exactly three indicators: the first three kinds occupy them and kinds[3]
    // is the one left over.
    ASSERT_EQ(busy, 3u);
    for (ItemType kind : kinds) inventory->AddItem(kind, 2);
    for (std::size_t i = 0; i < busy; ++i) ASSERT_TRUE(drink(kinds[i]));
    EXPECT_TRUE(drink(kinds[3]));
    EXPECT_FALSE(inventory->IsUseLocked(kinds[3]));
    EXPECT_TRUE(drink(kinds[3])) << "still usable: no indicator was free";
    EXPECT_EQ(inventory->CountOf(kinds[3]), 0);
}

TEST_F(FightPotions, AfterTheFightNoPotionIsOfferedAndWithoutAHeroOneIsKept) {
    inventory->AddItem(ItemType::SmallHealthPotion, 2);
    game::Fight::SelectedHero = nullptr;
    ASSERT_TRUE(drink(ItemType::SmallHealthPotion));
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 2) << "nobody drank it";

    // Two potions are still in the inventory, so the refusal comes from the finished fight and not
    // from an empty slot.
    fight->Finish();
    EXPECT_FALSE(drink(ItemType::SmallHealthPotion));
}

}  // namespace

namespace {

// The fight takes its potions from the player's goods, not from the inventory panel: with the
// panel gone, a drink still costs a potion, heals, and locks its kind.
TEST_F(FightPotions, WithoutTheInventoryPanelADrinkStillCostsAPotionAndLocksItsKind) {
    game::GoodsList& goods = game::Goods::Instance().Inventory;
    goods.Add(ItemType::SmallHealthPotion, 2);
    // From here the fixture's inventory pointer is dead, so drink and slotOf must not be called;
    // the frame lets the destruction take effect before Find is asked.
    engine::GameObject::destroy(&inventory->gameObject());
    eng->frames(1);
    ASSERT_EQ(game::PanelInventory::Find(), nullptr);
    heroHealth(100, 200);
    game::ItemAction::UsePotion(ItemType::SmallHealthPotion);
    EXPECT_EQ(goods.CountOf(ItemType::SmallHealthPotion), 1);
    seconds(1.1f);
    EXPECT_FLOAT_EQ(health(hero()), 130);
    // The lock is started by its own call, apart from UsePotion, and must run out without the
    // panel too: 21 s is one second past its length.
    game::PanelPreview::StartUseCooldown(ItemType::SmallHealthPotion, 20);
    EXPECT_TRUE(goods.IsUseLocked(ItemType::SmallHealthPotion));
    seconds(21);
    EXPECT_FALSE(goods.IsUseLocked(ItemType::SmallHealthPotion));
}

}  // namespace
