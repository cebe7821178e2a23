// The lesson's rules that a player runs into: what it leaves listening when it is done, its
// OK, the back key, its panel above the others, the controls it holds and lets go, the sale
// and the brew it waits on, and the first hunt's enemy that must not fall too soon.
#include "tests/game/LessonFixture.h"

#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/HeroFight.h"
#include "game/ui/ManagerUI.h"
#include "game/combat/Fight.h"
#include "game/combat/hud/SkillItem.h"
#include "game/core/ISkill.h"
#include "game/creatures/CharacterBar.h"
#include "game/player/goods/Goods.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/shell/PanelOptions.h"

namespace lessontest {
namespace {

using game::ItemType;
using game::TranslateState;

class DoneLessonTest : public LessonTest {
protected:
    void beforeStart() override { writeSave("Tutorial.json", R"({"IsActive":false})"); }
};

TEST_F(DoneLessonTest, NeverShowsAndLeavesTheOtherPanelsListeningToLoads) {
    EXPECT_FALSE(game::Tutorial::Current.alive());
    EXPECT_FALSE(shown("PanelTutorial"));
    EXPECT_FALSE(shown("PanelGDPR"));
    const game::TutorialFlags& flags = game::Tutorial::Instance();
    EXPECT_FALSE(flags.IsActive);
    EXPECT_TRUE(flags.CanDragItems);
    EXPECT_TRUE(flags.CanDeselectItemPreview);
    EXPECT_TRUE(flags.DamageInFight);
    // The options still follow a load: the lesson took only its own listener away.
    game::Player::Instance().AudioEnabled = false;
    game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
    const auto* options = game::ManagerUI::GetPanel<game::PanelOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->_audio.get()->isOn());
}

// The welcome: the consent notice and the languages closed, the first text shown.
class WelcomeTest : public LessonTest {
protected:
    void welcome() {
        ASSERT_TRUE(followUntil([&] { return saying(TranslateState::T1); }, 5)) << describe();
    }
};

TEST_F(WelcomeTest, ATapOnOkBeforeTheWaitForItDoesNotCount) {
    ASSERT_TRUE(shown("PanelGDPR"));
    game::Tutorial::Current->Panel()->OnClickOk();  // a stray tap while the notice is up
    welcome();
    seconds(1);
    EXPECT_EQ(text(), say(TranslateState::T1));
}

TEST_F(WelcomeTest, ADoubleTapOnOkAdvancesOneText) {
    welcome();
    frames(15);
    input->tap("CanvasInterface/PanelTutorial/Window/Ok");
    frames(2);
    input->tap("CanvasInterface/PanelTutorial/Window/Ok");
    frames(20);
    EXPECT_EQ(text(), say(TranslateState::T2));
    ok();
    EXPECT_EQ(text(), say(TranslateState::T3));
}

TEST_F(LessonTest, TheBackKeyDoesNothingWhileTheLessonRuns) {
    ASSERT_TRUE(shown("PanelGDPR"));
    input->pressBack();
    frames(5);
    EXPECT_TRUE(shown("PanelGDPR"));
    EXPECT_FALSE(shown("PanelQuestion"));
}

TEST_F(LessonTest, ItsPanelStaysAboveACardThatComesToTheFrontAndUnderTheFade) {
    ASSERT_TRUE(followUntil([&] { return step() == "PanelFarmBuy" && shown("PanelPreview"); })) << describe();
    frames(2);
    const int lesson = ui("PanelTutorial")->siblingIndex();
    EXPECT_GT(lesson, ui("PanelPreview")->siblingIndex());
    EXPECT_LT(lesson, game::FadeInOutScreen::Instance->gameObject().siblingIndex());
}

TEST_F(LessonTest, TheSeedCardOffersOnlyPlanting) {
    ASSERT_TRUE(followUntil([&] { return step() == "PanelInventory" && shown("PanelPreview"); })) << describe();
    frames(2);
    EXPECT_FALSE(isUsable("PanelPreview/ButtonsHolder/Buy"));
    EXPECT_TRUE(isUsable("PanelPreview/ButtonsHolder/UseButton"));
}

TEST_F(LessonTest, TheSaleOpensTheInventoryFromTheSellTabAndKeepsItOpenUntilTheSale) {
    ASSERT_TRUE(followUntil([&] { return step() == "SellItem" && shown("PanelBuy"); })) << describe();
    frames(2);
    // The inventory's close as the inventory has it outside the lesson, whatever the rows
    // before did with it.
    ui("PanelInventory/Close")->getComponent<engine::ui::Button>()->setInteractable(true);
    // The sell tab's button, not the sale's (hidden on the buy tab).
    EXPECT_TRUE(isUsable("PanelBuy/Tabs/Sell"));
    const auto tip = arrowTip();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(ui("PanelBuy/Tabs/Sell")->getComponent<engine::ui::RectTransform>()->containsScreenPoint(*tip));
    ASSERT_TRUE(followUntil([&] { return shown("PanelInventory"); })) << describe();
    frames(2);
    EXPECT_FALSE(isUsable("PanelInventory/Close"));  // it would close the shop too
    ASSERT_TRUE(followUntil([&] { return shown("PanelQuestion"); })) << describe();
    EXPECT_FALSE(isUsable("PanelInventory/Close"));
}

TEST_F(LessonTest, ASaveRequestedWhileTheCropWaitsForSaleLeavesItThere) {
    ASSERT_TRUE(followUntil([&] { return step() == "SellItem" && game::Goods::Instance().ForSale.Size() > 0; })) << describe();
    // The village's own save a minute after a change, or the window losing focus.
    game::GameEventManager::Dispatch(game::GameEventManager::Event::RequestSaveData);
    frames(2);
    EXPECT_EQ(game::Goods::Instance().ForSale.Size(), 1u);
    EXPECT_TRUE(isUsable("PanelBuy/SellTab/ButtonSell"));
    EXPECT_TRUE(followUntil([&] { return step() == "AlchemyTutorial"; })) << describe();
}

struct BrewCase {
    const char* name;
    bool secondBook;  // a second recipe book bought while the first one brews
};

class LessonBrewTest : public LessonTest, public ::testing::WithParamInterface<BrewCase> {};

TEST_P(LessonBrewTest, AfterTheBrewThePotionStaysAndOnlyASecondBookGoes) {
    ASSERT_TRUE(followUntil([&] { return step() == "PanelAlchemy" && shown("PanelInfo"); })) << describe();
    game::PanelInventory* inventory = game::PanelInventory::Find();
    ASSERT_NE(inventory, nullptr);
    if (GetParam().secondBook) inventory->AddItem(ItemType::SmallHealthPotionBook, 1);
    ASSERT_TRUE(followUntil([&] { return step() == "Crafting"; })) << describe();
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 1);
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotionBook), 0);
    EXPECT_EQ(game::Goods::Instance().AlchemyRecipe.CountOf(ItemType::SmallHealthPotionBook), 1);
}

INSTANTIATE_TEST_SUITE_P(Books, LessonBrewTest,
                         ::testing::Values(BrewCase{"one", false}, BrewCase{"two", true}),
                         [](const auto& brew) { return std::string(brew.param.name); });

class LessonFightTest : public LessonTest {
protected:
    void toTheHunt() { ASSERT_TRUE(followUntil([&] { return step() == "Fight" && game::Fight::instance.alive(); })) << describe(); }
    game::Enemy* watched() {
        game::Fight* fight = game::Fight::instance.get();
        return fight && !fight->mEnemies.empty() ? fight->mEnemies.front().get() : nullptr;
    }
    bool skillUsable(int n) { return isUsable("PanelFight/Right/Skill_" + std::to_string(n)); }
};

TEST_F(LessonFightTest, TheSkillButtonsAreHeldAsTheLessonSaysAndGetTheirOwnRuleBack) {
    toTheHunt();
    ASSERT_TRUE(until([&] { return watched() != nullptr; }, 10));
    seconds(0.5f);  // the skills panel refreshes its buttons every frame
    EXPECT_FALSE(skillUsable(1));
    EXPECT_FALSE(skillUsable(2));
    ASSERT_TRUE(followUntil([&] { return saying(TranslateState::T33); })) << describe();
    frames(5);
    EXPECT_TRUE(skillUsable(1));
    EXPECT_TRUE(skillUsable(2));
    ASSERT_TRUE(followUntil([&] { return saying(TranslateState::T34); })) << describe();
    frames(5);
    EXPECT_FALSE(skillUsable(1));
    // The potion drunk: the first skill only.
    ASSERT_TRUE(followUntil([&] { return !shown("PanelInventory") && !saying(TranslateState::T34); })) << describe();
    frames(5);
    EXPECT_TRUE(skillUsable(1));
    EXPECT_FALSE(skillUsable(2));
    // Over the loot every control is let go; a skill still cooling stays locked by its cooldown.
    ASSERT_TRUE(followUntil([&] { return saying(TranslateState::T35); })) << describe();
    game::ISkill* first = ui("PanelFight/Right/Skill_1")->getComponent<game::SkillItem>()->mSkill;
    ASSERT_NE(first, nullptr);
    first->SetCooldown(5);
    ASSERT_TRUE(followToTheEnd(30)) << describe();
    frames(1);
    EXPECT_FALSE(skillUsable(1));
    EXPECT_TRUE(isUsable("PanelLoot/TakeAll"));
}

// The rows after the skills: the hero fights the watched enemy until it is half down.
class LessonBlowTest : public LessonFightTest {
protected:
    game::Enemy* struck(bool keptUp) {
        toTheHunt();
        EXPECT_TRUE(followUntil([&] { return saying(TranslateState::T33); })) << describe();
        EXPECT_TRUE(followUntil([&] { return !shown("PanelTutorial/Window"); })) << describe();
        game::Enemy* enemy = watched();
        if (!enemy) return nullptr;
        if (!keptUp) enemy->KeepsOneHealth = false;  // felled all the same
        enemy->SetDamage(100000, *game::Fight::SelectedHero.get(), false);
        return enemy;
    }
};

TEST_F(LessonBlowTest, TheWatchedEnemyDoesNotFallBeforeThePotionIsDrunk) {
    game::Enemy* enemy = struck(true);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_EQ(enemy->mCharacterBar->mHealth->value(), 1);
    ASSERT_TRUE(followUntil([&] { return saying(TranslateState::T34); })) << describe();
    ASSERT_TRUE(followUntil([&] { return !saying(TranslateState::T34) && !shown("PanelInventory"); })) << describe();
    EXPECT_TRUE(enemy->IsAlive());
    EXPECT_TRUE(followToTheEnd(120)) << describe();
}

TEST_F(LessonBlowTest, AFightOverBeforeThePotionGoesStraightToTheLoot) {
    game::Enemy* enemy = struck(false);
    ASSERT_NE(enemy, nullptr);
    ASSERT_FALSE(enemy->IsAlive());
    EXPECT_TRUE(until([&] { return saying(TranslateState::T35); }, 20)) << describe();
    EXPECT_TRUE(followToTheEnd(30)) << describe();
}

}  // namespace
}  // namespace lessontest
