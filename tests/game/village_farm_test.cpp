// The real village's farm, played with taps on its plots: seeds used from the inventory are
// planted one per press, grow in four steps to ripeness and are harvested by a short tap,
// with goods, gold and the farming progression conserved exactly; planting takes only seeds
// the inventory really gives, and planting mode ends when no plot or no seed is left.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "game/core/Content.h"
#include "game/core/ItemAction.h"
#include "game/services/CameraController.h"
#include "game/village/farm/Farm.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "tests/game/CityInterfaceFixture.h"

namespace {

using game::ItemType;

// Taps farm plots in a running village and compares plot state, item counts and gold before and
// after. Seeds usually go from AddItem through useSeeds, which leaves them in the static
// mSelectedSeeds, to tapPlot, which plants one; growUp lets time pass and a later tap harvests.
// Some tests plant directly with Set and StartGrow, which leaves the inventory alone. A test that
// calls TearDown and SetUp midway gets a new village, so pointers and plot references taken before
// that must not be used after it.
class VillageFarm : public gametest::CityInterfaceTest {
protected:
    void SetUp() override {
        CityInterfaceTest::SetUp();
        farm = game::Farm::Instance.get();
        inv = game::PanelInventory::Find();
        ASSERT_TRUE(farm && inv);
        ASSERT_EQ(farm->mFarmGround.size(), 6u);
        inv->CollectSlots();
    }
    game::FarmGround& plot(int i) { return *farm->mFarmGround[i].get(); }
    // Uses seeds as the Use button of their card does, and lets the camera reach the farm.
    void useSeeds(ItemType seeds) {
        game::ItemAction::Use(*game::Content::GetItemData(seeds));
        eng->frames(150);
    }
    engine::Vec2 screenOf(game::FarmGround& p) {
        // Aims slightly above the plot's origin. The result holds only for the camera's present
        // place, so it is worked out anew for each tap and the camera should be at rest by then.
        const engine::Vec3 s = engine::Camera::main()->worldToScreenPoint(p.transform().position() + engine::Vec3{0, 0.2f, 0});
        return {s.x, s.y};
    }
    // The hold is counted in frames: 1 is a short tap, 30 is half a second at 60 frames a second.
    void tapPlot(int i, int hold = 1) { input->tap(screenOf(plot(i)), hold); }
    // Five seconds, a little more than the four and a half a plant needs to ripen.
    void growUp() { eng->frames(60 * 5); }
    int units(ItemType kind) { return inv->CountOf(kind); }
    void fillSlots(int n) {
        // The harvest cases count on each book taking a slot of its own. A count of zero or less
        // adds nothing.
        for (int i = 0; i < n; ++i) inv->AddItem(ItemType::SmallHealthPotionBook, 1);
    }
    int slots() const { return static_cast<int>(inv->mItems.size()); }

    game::Farm* farm = nullptr;
    game::PanelInventory* inv = nullptr;
};

TEST_F(VillageFarm, SeedsArePlantedOnePerPressGrowInFourStepsAndAreHarvestedByATap) {
    inv->AddItem(ItemType::PumpkinSeeds, 2);
    useSeeds(ItemType::PumpkinSeeds);
    ASSERT_EQ(game::Farm::mSelectedSeeds, game::Content::GetItemData(ItemType::PumpkinSeeds));
    EXPECT_TRUE(plot(0).mAnimator->currentStateInfo().isName("FarmFree"));
    tapPlot(0);
    // Noted right after the planting tap, so that the later wait can be measured from here however
    // many frames the taps in between use up.
    const std::int64_t planted = engine::Time::frameCount();
    EXPECT_EQ(plot(0).Type(), ItemType::PumpkinSeeds);
    EXPECT_EQ(units(ItemType::PumpkinSeeds), 1);
    EXPECT_NE(game::Farm::mSelectedSeeds, nullptr) << "one seed left: planting goes on";
    tapPlot(0);
    EXPECT_EQ(units(ItemType::PumpkinSeeds), 1) << "a planted plot takes no second seed";
    tapPlot(1);
    EXPECT_EQ(units(ItemType::PumpkinSeeds), 0);
    EXPECT_EQ(game::Farm::mSelectedSeeds, nullptr) << "the last seed ends planting mode";
    EXPECT_EQ(game::CameraController::mTarget.get(), nullptr);
    EXPECT_TRUE(plot(2).mAnimator->currentStateInfo().isName("FarmNormal"));

    eng->frames(60 * 2);
    EXPECT_FALSE(plot(0).IsReady());
    tapPlot(0);
    // Stops 267 frames after planting, just short of 4 x 60 + 30 = 270. The three frames that
    // follow cross that mark, so ripening is pinned to a window of three frames.
    EXPECT_EQ(units(ItemType::Pumpkin), 0) << "an unripe plant is not harvested";
    // Four steps of a second, the last step's growth shown over half a second.
    eng->frames(static_cast<int>(planted + 267 - engine::Time::frameCount()));
    EXPECT_FALSE(plot(0).IsReady());
    eng->frames(3);
    ASSERT_TRUE(plot(0).IsReady());
    EXPECT_TRUE(plot(0).mParitcle->isPlaying());
    tapPlot(0, 30);  // half a second: a long press, not a tap
    EXPECT_EQ(units(ItemType::Pumpkin), 0);
    // Folds both farming figures into one number, so that a harvest that raises Farming while
    // FarmingProcess drops back still shows as a change.
    const int harvests = game::Player::Instance().FarmingProcess + game::Player::Instance().Farming * 1000;
    tapPlot(0);
    EXPECT_EQ(units(ItemType::Pumpkin), 1);
    EXPECT_EQ(plot(0).Type(), ItemType::None);
    EXPECT_EQ(plot(0).Size(), 0.0f);
    EXPECT_FALSE(plot(0).mParitcle->isPlaying());
    EXPECT_NE(game::Player::Instance().FarmingProcess + game::Player::Instance().Farming * 1000, harvests);
}

struct HarvestCase {
    const char* name;
    // Zero fills the inventory completely, counting the crop stack as one of the taken slots.
    int freeSlots;    // -1: no filler at all
    int cropStack;    // crops already in a stack
    bool harvested;
};

TEST_F(VillageFarm, HarvestingConservesGoodsWithEmptyNearlyFullAndFullInventories) {
    const HarvestCase cases[] = {
        {"empty inventory", -1, 0, true},
        {"one free slot", 1, 0, true},
        {"full, a stack of the crop with room", 0, 19, true},
        {"full", 0, 0, false},
    };
    bool first = true;
    for (const HarvestCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            // The framework has already run SetUp for the first case and will run TearDown after
            // the last, so only the cases in between rebuild the village by hand.
            TearDown();
            SetUp();
        }
        first = false;
        // Planted without seeds from the inventory, so that no seed stack takes up a slot and
        // upsets the count of free ones.
        plot(3).Set(game::Content::GetItemData(ItemType::CornSeeds));
        plot(3).StartGrow();
        growUp();
        ASSERT_TRUE(plot(3).IsReady());
        if (c.cropStack) inv->AddItem(ItemType::Corn, c.cropStack);
        // Fillers plus stack plus free slots make up the whole inventory. With 0 free and a stack
        // of 19 that is slots() - 0 - 1 books; with 1 free and no stack it is slots() - 1.
        if (c.freeSlots >= 0) fillSlots(slots() - c.freeSlots - (c.cropStack ? 1 : 0));
        eng->frames(150);  // the camera comes to rest where it is
        const int corn = units(ItemType::Corn);
        const int gold = game::Player::Instance().Gold;
        tapPlot(3);
        EXPECT_EQ(units(ItemType::Corn), corn + (c.harvested ? 1 : 0));
        EXPECT_EQ(plot(3).Type(), c.harvested ? ItemType::None : ItemType::CornSeeds);
        EXPECT_EQ(plot(3).IsReady(), !c.harvested) << "a plant with no room stays ripe";
        EXPECT_EQ(game::Player::Instance().Gold, gold);
        EXPECT_EQ(shown("PanelInfo"), !c.harvested);
    }
}

// The seeds are chosen while they are in stock and gone by the time of the tap. The selection
// alone therefore must not be enough to plant; the tap has to find a seed in the inventory.
TEST_F(VillageFarm, SeedsThatLeftTheInventoryMeanwhileAreNotPlanted) {
    inv->AddItem(ItemType::PumpkinSeeds, 1);
    useSeeds(ItemType::PumpkinSeeds);
    inv->RemoveItem(ItemType::PumpkinSeeds);  // sold or stored in the warehouse meanwhile
    ASSERT_EQ(units(ItemType::PumpkinSeeds), 0);
    tapPlot(0);
    EXPECT_EQ(plot(0).Type(), ItemType::None) << "no free crop";
    EXPECT_EQ(game::Farm::mSelectedSeeds, nullptr) << "planting mode ends";
}

TEST_F(VillageFarm, PlantingModeEndsWhenNoPlotIsFree) {
    // Ten seeds for six plots leave 10 - 6 = 4, so planting mode can end here only for want of a
    // plot, not of seeds.
    inv->AddItem(ItemType::PumpkinSeeds, 10);
    useSeeds(ItemType::PumpkinSeeds);
    for (int i = 0; i < 6; ++i) tapPlot(i);
    EXPECT_EQ(units(ItemType::PumpkinSeeds), 4);
    EXPECT_EQ(game::Farm::mSelectedSeeds, nullptr) << "with every plot taken, taps must reach the ripe plants";
    useSeeds(ItemType::PumpkinSeeds);
    EXPECT_EQ(game::Farm::mSelectedSeeds, nullptr) << "using seeds on a full farm plants nothing";
    growUp();
    // If the second use had left seeds selected, this tap would not be free to harvest.
    tapPlot(5);
    EXPECT_EQ(units(ItemType::Pumpkin), 1);
}

TEST_F(VillageFarm, TheSavedFarmComesBackAsItWasLeft) {
    plot(0).Set(game::Content::GetItemData(ItemType::TomatoSeeds));
    plot(0).StartGrow();
    growUp();
    game::FarmRecord record;
    farm->PrepareToSave(record);
    ASSERT_EQ(record.SerializableFarmGround.size(), 6u);
    EXPECT_EQ(record.SerializableFarmGround[0].Type, ItemType::TomatoSeeds);
    // A full-grown plant is saved with size 0.3, and that size is what makes it ripe after
    // loading.
    EXPECT_FLOAT_EQ(record.SerializableFarmGround[0].Size, 0.3f);
    EXPECT_EQ(record.SerializableFarmGround[1].Type, ItemType::None);
    EXPECT_EQ(record.SerializableFarmGround[1].Size, 0.0f);

    // The record is a local copy that outlives the old village, so the new one knows nothing of
    // the plant until it is loaded.
    TearDown();
    SetUp();
    farm->SetLoadedFarmGrounds(record.SerializableFarmGround);
    eng->frames(2);
    EXPECT_TRUE(plot(0).IsReady()) << "a plant saved full-grown is ripe at once";
    EXPECT_TRUE(plot(0).mParitcle->isPlaying());
    EXPECT_EQ(plot(1).Type(), ItemType::None);
}

TEST_F(VillageFarm, EachSeedGivesTheCropNamedLikeIt) {
    EXPECT_EQ(game::FarmGround::CropOf(ItemType::PumpkinSeeds), ItemType::Pumpkin);
    EXPECT_EQ(game::FarmGround::CropOf(ItemType::CornSeeds), ItemType::Corn);
    EXPECT_EQ(game::FarmGround::CropOf(ItemType::DragonHerbSeeds), ItemType::DragonHerb);
    // Anything that is not a seed, even a crop itself, gives None.
    EXPECT_EQ(game::FarmGround::CropOf(ItemType::Pumpkin), ItemType::None);
}

}  // namespace
