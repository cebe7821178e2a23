// The mine's locked chest in the real village: the mine's Search finds it, its five pins are
// pressed in a hidden order, a wrong one flashes the lock for a second, the fifth right one
// opens it for 8 to 24 gold, and a lock left in the middle of a flash or of its opening comes
// back ready and never goes unpaid.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/Lockpicking.h"
#include "game/village/shell/MineEntrance.h"
#include "game/village/shell/PanelChest.h"
#include "tests/game/CityInterfaceFixture.h"

namespace gametest {
namespace {

using game::Lockpicking;

enum class Look { Normal, Correct, Failed, Other };

class VillageChestTest : public CityInterfaceTest {
protected:
    void SetUp() override {
        CityInterfaceTest::SetUp();
        eng->scenes().find("Village/Mine")->getComponent<game::MineEntrance>()->Open();
        eng->frame();
        ASSERT_TRUE(shown("PanelMine"));
        ASSERT_TRUE(tap("PanelMine/Search"));
        ASSERT_TRUE(shown("PanelChest"));
    }

    Lockpicking& lock() { return *find("PanelChest/Lock")->getComponent<Lockpicking>(); }
    std::string pinPath(int pin) { return "PanelChest/Lock/Pin" + std::to_string(pin); }
    engine::ui::Image& picture(int pin) { return *find(pinPath(pin))->getComponent<engine::ui::Image>(); }
    bool usable(int pin) { return find(pinPath(pin))->getComponent<engine::ui::Button>()->interactable(); }
    Look look(int pin) {
        const auto& sprite = picture(pin).sprite();
        if (sprite == lock().normal) return Look::Normal;
        if (sprite == lock().correct) return Look::Correct;
        if (sprite == lock().failed) return Look::Failed;
        return Look::Other;
    }
    // Every pin shows `expected` and can be pressed exactly when `pressable`.
    void expectPins(Look expected, bool pressable) {
        for (int pin = 0; pin < Lockpicking::PinCount; ++pin) {
            EXPECT_EQ(look(pin), expected) << "pin " << pin;
            EXPECT_EQ(usable(pin), pressable) << "pin " << pin;
        }
    }
    // The pin the hidden order wants at `step` (0 to 4).
    int wanted(int step) { return lock().mRandomCode.at(static_cast<std::size_t>(step)); }
    void press(int pin) { ASSERT_TRUE(tap(pinPath(pin))); }
    int gold() const { return game::Player::Instance().Gold; }
};

TEST_F(VillageChestTest, TheMinesSearchFindsTheLockedChest) {
    EXPECT_FALSE(shown("PanelMine"));
    EXPECT_TRUE(dimmedBehind("PanelChest"));
    EXPECT_TRUE(shown("PanelChest/Chest"));
    EXPECT_FALSE(shown("PanelChest/ChestOpen"));
    EXPECT_FALSE(shown("PanelChest/Reward"));
    expectPins(Look::Normal, true);
    // The hidden order is a permutation of the five pins.
    std::vector<int> order = lock().mRandomCode;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_TRUE(tap("PanelChest/Close"));
    EXPECT_FALSE(shown("PanelChest"));
    EXPECT_FALSE(shown("BlackScreen"));
}

TEST_F(VillageChestTest, APinPressedTwiceCountsOnce) {
    press(wanted(0));
    EXPECT_EQ(look(wanted(0)), Look::Correct);
    EXPECT_FALSE(usable(wanted(0)));
    press(wanted(0));                         // a tap on it does nothing now
    lock().SetImage(picture(wanted(0)));      // nor does its press
    EXPECT_EQ(lock().mCounter, 0);
    EXPECT_EQ(lock().mCode, (std::vector<int>{wanted(0)}));
    press(wanted(1));
    EXPECT_EQ(lock().mCounter, 1);
    EXPECT_EQ(look(wanted(1)), Look::Correct);
}

TEST_F(VillageChestTest, AWrongPressAfterThreeRightOnesFlashesForOneSecondAndTheSameOrderStillOpens) {
    const std::vector<int> order = lock().mRandomCode;
    for (int step = 0; step < 3; ++step) press(wanted(step));
    press(wanted(4));  // the fourth pin was wanted
    expectPins(Look::Failed, false);
    eng->frames(59);
    expectPins(Look::Failed, false);
    eng->frame();  // one second after the wrong press
    expectPins(Look::Normal, true);
    EXPECT_EQ(lock().mCounter, -1);
    EXPECT_TRUE(lock().mCode.empty());
    EXPECT_EQ(lock().mRandomCode, order);

    const int before = gold();
    for (int step = 0; step < 5; ++step) press(order[static_cast<std::size_t>(step)]);
    EXPECT_GE(gold() - before, Lockpicking::RewardMin);
    EXPECT_LE(gold() - before, Lockpicking::RewardMax);
    EXPECT_TRUE(shown("PanelChest/ChestOpen"));
    EXPECT_EQ(textOf("PanelChest/Reward/Count"), std::string("+") + std::to_string(gold() - before));
    EXPECT_EQ(textOf("PanelTop/Gold/Count"), std::to_string(gold()));
}

TEST_F(VillageChestTest, TheFifthPressAfterFourRightOnesIsAlwaysRight) {
    for (int opening = 0; opening < 6; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        for (int step = 0; step < 4; ++step) press(wanted(step));
        std::set<int> left{0, 1, 2, 3, 4};
        for (const int pressed : lock().mCode) left.erase(pressed);
        ASSERT_EQ(left.size(), 1u);
        const int before = gold();
        press(*left.begin());
        EXPECT_GT(gold(), before);
        EXPECT_TRUE(lock().IsBusy());  // swelling: the pins wait until it is over
        eng->frames(90);               // 4 x 0.25 s apart, then 0.5 s
        expectPins(Look::Normal, true);
        EXPECT_FALSE(shown("PanelChest/ChestOpen"));
    }
}

TEST_F(VillageChestTest, TheRewardIsEightToTwentyFourGoldBothEndsIncludedAndEachIsSaved) {
    // Only counted here: the save component would write the village 400 times.
    game::GameEventManager::RemoveListener(game::GameEventManager::Event::RequestSaveData);
    int saves = 0;
    const auto counting = game::GameEventManager::Subscribe(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    std::vector<int> told;
    lock().OnOpened = [&](int paid) { told.push_back(paid); };
    std::set<int> rewards;
    for (int opening = 0; opening < 400; ++opening) {
        const int before = gold();
        for (int step = 0; step < 5; ++step) lock().SetImage(picture(wanted(step)));
        rewards.insert(gold() - before);
        ASSERT_EQ(told.size(), static_cast<std::size_t>(opening + 1));
        EXPECT_EQ(told.back(), gold() - before);
        lock().Reset();  // skips the show
    }
    EXPECT_EQ(*rewards.begin(), 8);
    EXPECT_EQ(*rewards.rbegin(), 24);
    EXPECT_EQ(rewards.size(), 17u);
    EXPECT_EQ(saves, 400);
}

// Leaving the chest while its pins flash or while it opens, and coming back.
TEST_F(VillageChestTest, ALockLeftWhileFlashingOrOpeningComesBackReadyAndWasPaid) {
    struct Case {
        const char* what;
        int rightPresses;  // before the last press; the last is wrong unless all five are right
    };
    for (const Case c : {Case{"flashing", 2}, Case{"opening", 5}}) {
        SCOPED_TRACE(c.what);
        const std::vector<int> order = lock().mRandomCode;
        const int before = gold();
        for (int step = 0; step < c.rightPresses; ++step) press(wanted(step));
        if (c.rightPresses < 5) press(order[4]);
        eng->frames(20);
        ASSERT_TRUE(lock().IsBusy());
        ASSERT_TRUE(tap("PanelChest/Close"));
        const int paid = gold() - before;
        eng->frames(120);
        eng->scenes().find("Village/Mine")->getComponent<game::MineEntrance>()->Open();
        eng->frame();
        ASSERT_TRUE(tap("PanelMine/Search"));
        expectPins(Look::Normal, true);
        EXPECT_EQ(lock().mCounter, -1);
        EXPECT_FALSE(lock().IsBusy());
        EXPECT_TRUE(shown("PanelChest/Chest"));
        EXPECT_FALSE(shown("PanelChest/ChestOpen"));
        eng->frames(120);
        EXPECT_EQ(gold() - before, paid);  // nothing more comes later
        if (c.rightPresses < 5) {
            EXPECT_EQ(paid, 0);
            EXPECT_EQ(lock().mRandomCode, order);
        } else {
            EXPECT_GE(paid, Lockpicking::RewardMin);
            EXPECT_LE(paid, Lockpicking::RewardMax);
        }
    }
}

}  // namespace
}  // namespace gametest
