// The player record: starting values, money, licences, the craft progressions and its JSON.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "game/player/Player.h"

namespace game {
namespace {

// The player is one shared record, so it is reset on both sides of each test: before, so that
// starting values can be relied on, and after, so that nothing leaks into other suites.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { Player::Instance() = Player{}; }
    void TearDown() override {
        Player::Instance() = Player{};
        // Tests install callbacks that capture local lists by reference. Those lists are gone by
        // now, so the callback must not survive the test.
        Player::RefreshTopBar = nullptr;
    }
    Player& p() { return Player::Instance(); }
};

TEST_F(PlayerTest, NewGameRecordInFieldOrder) {
    // The comparison is on the exact text, so adding, renaming or reordering a field breaks it.
    // Enum values are written as numbers, and a new game already owns licence 0.
    EXPECT_EQ(engine::toJson(p()),
              R"({"Gold":800,"Diamonds":10,"FarmingProcess":0,"Farming":0,"AlchemyProcess":0,"Alchemy":0,)"
              R"("CraftingProcess":0,"Crafting":0,"Mission":0,"License":[0],"AudioEnabled":true,)"
              R"("GoogleServicesEnabled":true,"LanguageType":0,"GoblinKills":0,"OrcKills":0,"DeathKills":0,"DragonKills":0})");
    // A value other than the starting 800, so that a kept field can be told from one reset to its
    // default.
    p().Gold = 5;
    engine::fromJsonOverwrite(R"({"Mission":4,"License":[0,3],"LanguageType":2})", p());
    EXPECT_EQ(p().Gold, 5);  // absent from the file: kept
    EXPECT_EQ(p().Mission, 4);
    EXPECT_TRUE(Player::HasLicense(LicenseType::BlackGoblinHunter));
    EXPECT_EQ(p().LanguageType, Language::Type::DE);
}

TEST_F(PlayerTest, MoneyChecksAndTopBarRefresh) {
    std::vector<std::pair<bool, bool>> refreshes;
    Player::RefreshTopBar = [&](bool gold, bool diamonds) { refreshes.emplace_back(gold, diamonds); };
    // The checks include the exact amount: 800 is enough for a price of 800, and 801 is not.
    EXPECT_TRUE(Player::IsEnoughtGold(800));
    EXPECT_FALSE(Player::IsEnoughtGold(801));
    EXPECT_TRUE(Player::IsEnoughtDiamond(10));
    EXPECT_FALSE(Player::IsEnoughtDiamond(11));
    // A negative amount spends: 800 - 300 = 500.
    Player::AddGold(-300);
    EXPECT_EQ(p().Gold, 500);
    Player::AddDiamond(4);
    EXPECT_EQ(p().Diamonds, 14);
    // One call per change, flagging just the counter that moved. The four checks above cause no
    // refresh.
    EXPECT_EQ(refreshes, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(PlayerTest, PayTakesBothPricesOrNothingAndNeverGoesBelowZero) {
    struct Case {
        const char* what;
        int gold, diamonds;
        bool paid;
        int goldAfter, diamondsAfter;
    };
    // The player holds 800 gold and 10 diamonds.
    const Case cases[] = {
        {"both", 799, 9, true, 1, 1},
        {"everything", 800, 10, true, 0, 0},
        {"one gold too many", 801, 0, false, 800, 10},
        {"one diamond too many", 0, 11, false, 800, 10},
        {"a negative price", -5, 0, false, 800, 10},
        {"free", 0, 0, true, 800, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a full purse again, so the expected amounts do not depend on the
        // order of the table.
        p() = Player{};
        std::vector<std::pair<bool, bool>> refreshes;
        // The list lives for one pass of the loop, so the callback is installed anew each time to
        // point at the current one.
        Player::RefreshTopBar = [&](bool gold, bool diamonds) { refreshes.emplace_back(gold, diamonds); };
        EXPECT_EQ(Player::Pay(c.gold, c.diamonds), c.paid);
        EXPECT_EQ(p().Gold, c.goldAfter);
        EXPECT_EQ(p().Diamonds, c.diamondsAfter);
        // Only a counter that changed is refreshed (and bounces).
        EXPECT_EQ(refreshes.size(), static_cast<std::size_t>(c.paid) * ((c.gold > 0) + (c.diamonds > 0)));
    }
}

TEST_F(PlayerTest, LicencesAreOwnedAtMostOnce) {
    EXPECT_TRUE(Player::HasLicense(LicenseType::PlagueHunter));
    EXPECT_FALSE(Player::HasLicense(LicenseType::DeathHunter));
    // Already owned from the start, so buying it again leaves the list at one entry.
    Player::SetLicenseBought(LicenseType::PlagueHunter);
    EXPECT_EQ(p().License.size(), 1u);
    Player::SetLicenseBought(LicenseType::DeathHunter);
    Player::SetLicenseBought(LicenseType::DeathHunter);
    // The second purchase of the same licence adds nothing, and the list keeps the order of
    // buying.
    EXPECT_EQ(p().License, (std::vector<LicenseType>{LicenseType::PlagueHunter, LicenseType::DeathHunter}));
}

// Actions needed, from the given level, to reach the next one.
int ActionsToNextLevel(int& level, void (*action)()) {
    const int start = level;
    int actions = 0;
    // The level is a reference into the player record, so the loop sees the action raise it. The
    // limit of 100 ends the loop if the level never moves.
    while (level == start && actions < 100) {
        action();
        ++actions;
    }
    return actions;
}

TEST_F(PlayerTest, ActionsNeededPerLevel) {
    struct Case {
        const char* craft;
        int Player::*level;
        void (*action)();
        int from;
        int actions;
    };
    // The rows sit on both sides of each step. Farming takes 4 actions up to level 49, 5 from 50,
    // 6 from 60 and 7 from 70. Alchemy takes 1 up to level 19 and 2 from 20, and crafting takes 1
    // at both ends.
    const Case cases[] = {
        {"farming", &Player::Farming, &Player::AddFarming, 0, 4},    {"farming", &Player::Farming, &Player::AddFarming, 9, 4},
        {"farming", &Player::Farming, &Player::AddFarming, 49, 4},   {"farming", &Player::Farming, &Player::AddFarming, 50, 5},
        {"farming", &Player::Farming, &Player::AddFarming, 59, 5},   {"farming", &Player::Farming, &Player::AddFarming, 60, 6},
        {"farming", &Player::Farming, &Player::AddFarming, 69, 6},   {"farming", &Player::Farming, &Player::AddFarming, 70, 7},
        {"farming", &Player::Farming, &Player::AddFarming, 99, 7},   {"alchemy", &Player::Alchemy, &Player::AddAlchemy, 0, 1},
        {"alchemy", &Player::Alchemy, &Player::AddAlchemy, 19, 1},   {"alchemy", &Player::Alchemy, &Player::AddAlchemy, 20, 2},
        {"alchemy", &Player::Alchemy, &Player::AddAlchemy, 99, 2},   {"crafting", &Player::Crafting, &Player::AddCrafting, 0, 1},
        {"crafting", &Player::Crafting, &Player::AddCrafting, 99, 1},
    };
    for (const auto& c : cases) {
        // The reset also clears the progress counter; leftover progress would make the next level
        // come too early.
        p() = Player{};
        p().*c.level = c.from;
        EXPECT_EQ(ActionsToNextLevel(p().*c.level, c.action), c.actions) << c.craft << " from " << c.from;
        EXPECT_EQ(p().*c.level, c.from + 1) << c.craft << " from " << c.from;
    }
}

TEST_F(PlayerTest, FarmingCountsHarvestsAndResetsTheCounterOnALevel) {
    for (int i = 0; i < 3; ++i) Player::AddFarming();
    EXPECT_EQ(p().Farming, 0);
    EXPECT_EQ(p().FarmingProcess, 3);
    Player::AddFarming();
    EXPECT_EQ(p().Farming, 1);
    EXPECT_EQ(p().FarmingProcess, 0);
}

TEST_F(PlayerTest, RaisingALevelDirectlyClampsAndDropsTheProgress) {
    p().Farming = 98;
    p().FarmingProcess = 2;
    // With an amount, the call raises the level itself and does not count an action: 98 + 5 is cut
    // to 100, and the 2 harvests of progress are lost. Below, 3 - 10 stops at 0.
    Player::AddFarming(5);
    EXPECT_EQ(p().Farming, 100);
    EXPECT_EQ(p().FarmingProcess, 0);
    p().Alchemy = 3;
    Player::AddAlchemy(-10);
    EXPECT_EQ(p().Alchemy, 0);
    // At the top, every N-th action still resets the counter and stays at 100.
    p().Crafting = 100;
    // Crafting needs a single action per level, so its counter is back at 0 at once.
    Player::AddCrafting();
    EXPECT_EQ(p().Crafting, 100);
    EXPECT_EQ(p().CraftingProcess, 0);
    // Farming at 100 still works in sevens: six actions leave the counter at 6, and the seventh
    // clears it.
    for (int i = 0; i < 6; ++i) Player::AddFarming();
    EXPECT_EQ(p().Farming, 100);
    EXPECT_EQ(p().FarmingProcess, 6);
    Player::AddFarming();
    EXPECT_EQ(p().FarmingProcess, 0);
}

}  // namespace
}  // namespace game
