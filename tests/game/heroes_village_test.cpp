// The heroes in the real village, played through the pointer: the heroes list opened from the
// main menu, recruiting the warrior for his price, making him the active hero whose figure
// then stands at the hero place, his choice panel and skill training, and every way a
// purchase can fail without touching the player's money.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Skills.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Hero.h"
#include "game/services/CameraController.h"
#include "game/village/inhabitants/HeroCity.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/recruitment/CharacterItem.h"
#include "game/village/recruitment/PanelSkills.h"
#include "game/village/recruitment/SkillUpgrade.h"
#include "tests/game/CityInterfaceFixture.h"
#include "tests/game/DrawnText.h"

namespace gametest {
namespace {

using game::HeroType;
using game::Player;
using game::Team;

// Every run starts with five new heroes (their skill levels as a new game has them).
class HeroesVillageTest : public CityInterfaceTest {
protected:
    // The hero list is static, so it is emptied before the base fixture starts the village;
    // otherwise levels and purchases from an earlier test would still be in it.
    void SetUp() override {
        game::Hero::HeroesList.clear();
        CityInterfaceTest::SetUp();
    }
    // The village goes down first, while its heroes still exist, and only then is the list
    // emptied. The active hero lives in a singleton that outlasts the test, so he is reset too;
    // tests here count on starting with None.
    void TearDown() override {
        CityInterfaceTest::TearDown();
        game::Hero::HeroesList.clear();
        Team::Instance().ActiveHero = HeroType::None;
    }

    static std::string entry(int i) { return "PanelCharacterBuy/ScrollView/Viewport/Content/Character" + std::to_string(i); }
    // Dereferences the lookup without a check, so the hero must already be in the list, as he is
    // after SetUp.
    game::Hero& hero(HeroType t) { return *game::Hero::Get(t); }
    engine::GameObject* scene(const std::string& path) { return eng->scenes().find(path); }
    // A missing object or one without a button also counts as not interactable. An expected false
    // therefore proves little about a path unless the same path is seen to give true elsewhere.
    bool interactable(const std::string& path) {
        engine::GameObject* o = find(path);
        auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
        return b && b->interactable();
    }
    // A path without a text gives the clear colour instead of a null dereference, so a wrong path
    // shows up as a failed comparison where an opaque label is expected.
    engine::Color colourOf(const std::string& path) {
        engine::GameObject* o = find(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->color : engine::Color::clear();
    }
    // Assigns the two fields and does nothing else; no purchase runs and no panel is told. Call it
    // before the tap that opens a panel if that panel is to be judged by these amounts.
    void money(int gold, int diamonds) {
        Player::Instance().Gold = gold;
        Player::Instance().Diamonds = diamonds;
    }
    // Opens the heroes list from the main menu.
    void openHeroes() {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // test goes on and its next steps fail as well.
        ASSERT_TRUE(tap("PanelMain/Character"));
        ASSERT_TRUE(shown("PanelCharacterBuy"));
    }
    // From the heroes list: recruits entry `i` through its panel and the question.
    void recruit(int i) {
        ASSERT_TRUE(tap(entry(i)));
        ASSERT_TRUE(shown("PanelRecruit"));
        ASSERT_TRUE(tap("PanelRecruit/Recruit"));
        ASSERT_TRUE(shown("PanelQuestion"));
        ASSERT_TRUE(tap("PanelQuestion/Yes"));
    }
    // The figure standing at the hero place, if any.
    engine::GameObject* figure() { return game::TeamHandler::Figure(); }
};

TEST_F(HeroesVillageTest, RecruitingTheWarriorThenChoosingHimPlacesHisFigureAtTheHeroPlace) {
    // The player starts with 800 gold and 10 diamonds. The first tap on an entry leads to the
    // recruiting panel, and once the hero is bought a tap on the same entry makes him active
    // instead.
    openHeroes();
    EXPECT_TRUE(dimmedBehind("PanelCharacterBuy"));
    EXPECT_TRUE(scene("3DRenderer")->activeSelf());  // the portraits draw while the list is open
    const char* names[] = {"Falgrim\n(Warrior)", "Belilo\n(Rogue)", "Talven\n(Ice mage)", "Agammer\n(Fire mage)",
                           "Durak\n(Paladin)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(textOf(entry(i) + "/Name"), names[i]);
        EXPECT_TRUE(shown(entry(i) + "/Lock")) << i;
        EXPECT_FALSE(shown(entry(i) + "/Selected")) << i;
        // Half opacity marks a hero who is not recruited yet; the same icon is checked for 1.0
        // after the purchase.
        EXPECT_FLOAT_EQ(find(entry(i) + "/CharacterIcon")->getComponent<engine::ui::Image>()->color.a, 0.5f);
    }

    ASSERT_TRUE(tap(entry(0)));
    EXPECT_TRUE(dimmedBehind("PanelRecruit"));
    EXPECT_EQ(textOf("PanelRecruit/Name"), "Falgrim (Warrior)");
    EXPECT_EQ(textOf("PanelRecruit/Cost/Gold/Count"), "1");
    EXPECT_EQ(textOf("PanelRecruit/Cost/Token/Count"), "1");
    EXPECT_EQ(textOf("PanelRecruit/Cost/Mission/Text"), "Mission Completed: 0");
    EXPECT_TRUE(interactable("PanelRecruit/Recruit"));
    ASSERT_TRUE(tap("PanelRecruit/Recruit"));
    EXPECT_EQ(textOf("PanelQuestion/Question"), "Do you want to recruit this dwarf?");
    ASSERT_TRUE(tap("PanelQuestion/Yes"));

    // The price of 1 gold and 1 diamond has been taken once: 800 - 1 = 799 and 10 - 1 = 9. Reading
    // the counters shows that the top panel was refreshed along with the player's fields.
    EXPECT_EQ(textOf("PanelTop/Gold/Count"), "799");
    EXPECT_EQ(textOf("PanelTop/Diamond/Count"), "9");
    EXPECT_TRUE(hero(HeroType::Falgrim).Bought);
    EXPECT_FALSE(shown("PanelRecruit"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_TRUE(dimmedBehind("PanelCharacterBuy"));
    // Recruited, unlocked and opaque, but not made active.
    EXPECT_FALSE(shown(entry(0) + "/Lock"));
    // Selected is the switch, which appears as soon as the hero is bought. Its Icon is the mark
    // inside it and appears only while he is the active hero, so the two are checked apart.
    EXPECT_TRUE(shown(entry(0) + "/Selected"));
    EXPECT_FALSE(shown(entry(0) + "/Selected/Icon"));
    EXPECT_FLOAT_EQ(find(entry(0) + "/CharacterIcon")->getComponent<engine::ui::Image>()->color.a, 1.0f);
    EXPECT_EQ(Team::Instance().ActiveHero, HeroType::None);
    // The figure belongs to the active hero, not to the bought one, so the hero place is still
    // empty after the purchase.
    EXPECT_EQ(figure(), nullptr);

    ASSERT_TRUE(tap(entry(0)));
    EXPECT_EQ(Team::Instance().ActiveHero, HeroType::Falgrim);
    EXPECT_TRUE(shown(entry(0) + "/Selected/Icon"));
    engine::GameObject* standing = figure();
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->name(), "Falgrim");
    // The parent is compared by identity, so a figure hung elsewhere in the scene fails even if it
    // stands at the right spot.
    EXPECT_EQ(standing->parent(), scene("CityHero_1/HeroPlace"));
    const engine::Vec3 at = standing->transform().position();
    EXPECT_NEAR(at.x, -3.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // The village behaviour must be on the figure as well; a bare model at the hero place would
    // not be enough.
    EXPECT_NE(game::HeroCity::On(*standing), nullptr);

    ASSERT_TRUE(tap("PanelCharacterBuy/Close"));
    EXPECT_FALSE(shown("PanelCharacterBuy"));
    EXPECT_FALSE(shown("BlackScreen"));
    // The portrait renderer has to stop together with the list, or it would go on drawing
    // portraits nobody sees.
    EXPECT_FALSE(scene("3DRenderer")->activeSelf());
}

// A recruited hero's switch is labelled in the player's language: "Make active", and once
// he is the active hero "Active" in gold on a gold card. While he is active another
// recruited hero's switch cannot be used and looks it.
TEST_F(HeroesVillageTest, TheSwitchSaysMakeActiveAndTheActiveHerosCardSaysActive) {
    // Setting Bought directly skips the purchase. It is done before the list opens, so the entries
    // have their switches from the first look.
    hero(HeroType::Falgrim).Bought = true;
    hero(HeroType::Belilo).Bought = true;
    openHeroes();
    // Both lambdas look the component up again at each call, so they read the state after the
    // latest tap and not a value kept from before it.
    auto label = [&](int i) { return find(entry(i) + "/Selected/Label")->getComponent<engine::ui::Text>(); };
    auto card = [&](int i) { return find(entry(i))->getComponent<engine::ui::Image>()->color; };
    EXPECT_EQ(label(0)->text(), "Make active");
    EXPECT_EQ(label(1)->text(), "Make active");
    EXPECT_FLOAT_EQ(label(1)->color.a, 1.0f);
    EXPECT_FALSE(shown(entry(2) + "/Selected")) << "a hero not recruited has no switch";

    ASSERT_TRUE(tap(entry(0)));
    EXPECT_EQ(label(0)->text(), "Active");
    EXPECT_EQ(label(0)->color, game::CharacterItem::ActiveGold);
    EXPECT_EQ(card(0), game::CharacterItem::ActiveGold);
    EXPECT_EQ(label(1)->text(), "Make active");
    // The second hero's wording stays the same while the first is active; only the text colour
    // tells that his switch is out of use.
    EXPECT_EQ(label(1)->color, game::ManagerUI::mDisableTextColor);
    EXPECT_EQ(card(1), engine::Color::white());

    // The list is closed and opened again after the change of language, so the labels are read
    // from a fresh opening. Falgrim stays active throughout, which is why one entry has the active
    // wording and the other does not.
    game::Language::Set(game::Language::Type::PL);
    ASSERT_TRUE(tap("PanelCharacterBuy/Close"));
    openHeroes();
    EXPECT_EQ(label(0)->text(), "Aktywny");
    EXPECT_EQ(label(1)->text(), "Aktywuj");
    // The language is a global setting, so English is put back before the English wording is
    // checked again and before other tests run.
    game::Language::Set(game::Language::Type::EN);

    ASSERT_TRUE(tap(entry(0)));
    EXPECT_EQ(label(0)->text(), "Make active");
    EXPECT_EQ(card(0), engine::Color::white());
    EXPECT_FLOAT_EQ(label(1)->color.a, 1.0f) << "with no hero active either can be chosen";
}

TEST_F(HeroesVillageTest, TouchingTheActiveHeroAgainDismissesHimAndHisFigureGoesBackToThePool) {
    hero(HeroType::Falgrim).Bought = true;
    hero(HeroType::Belilo).Bought = true;
    openHeroes();
    ASSERT_TRUE(tap(entry(0)));
    // The pointer is kept to tell later whether the very same object comes back, not merely a
    // figure with the same name.
    engine::GameObject* first = figure();
    ASSERT_NE(first, nullptr);

    // Another recruited hero cannot be chosen while one is active.
    ASSERT_TRUE(tap(entry(1)));
    // The tap on the second hero did land, since tap() returned true, but it must change nothing:
    // the first hero stays active and keeps his figure.
    EXPECT_EQ(Team::Instance().ActiveHero, HeroType::Falgrim);
    EXPECT_FALSE(shown(entry(1) + "/Selected/Icon"));
    EXPECT_EQ(figure(), first);

    ASSERT_TRUE(tap(entry(0)));
    EXPECT_EQ(Team::Instance().ActiveHero, HeroType::None);
    EXPECT_FALSE(shown(entry(0) + "/Selected/Icon"));
    EXPECT_EQ(figure(), nullptr);
    // Dismissing does not destroy the figure: it is moved under Pool and switched off, which is
    // why the pointer may still be used here.
    EXPECT_EQ(first->parent(), scene("Pool"));
    EXPECT_FALSE(first->activeSelf());
    eng->frames(1);  // the village behaviour leaves with the end of the frame

    // Chosen again, the same figure comes back from the pool.
    ASSERT_TRUE(tap(entry(0)));
    EXPECT_EQ(figure(), first);
    EXPECT_TRUE(first->activeSelf());
    // The earlier behaviour left with the frame run above, so the one found here was put on by the
    // second choice and is no leftover.
    EXPECT_NE(game::HeroCity::On(*first), nullptr);
}

TEST_F(HeroesVillageTest, WhatThePlayerLacksIsRedAndRecruitCannotBePressed) {
    struct Case {
        const char* what;
        // Each case gives the player's means and then which of the three conditions must be shown
        // as lacking. No case lacks more than one, so each condition is seen to block the button
        // alone.
        int gold, diamonds, missions;
        bool goldRed, diamondsRed, missionRed;
    };
    // Belilo: 1000 gold, 6 diamonds, 3 missions won.
    const Case cases[] = {
        {"all there", 1000, 6, 3, false, false, false},
        {"two missions won", 5000, 50, 2, false, false, true},
        {"one gold short", 999, 6, 3, true, false, false},
        {"one diamond short", 1000, 5, 3, false, true, false},
    };
    openHeroes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The means are set before the entry is tapped, because the panel is judged by what it
        // shows on opening.
        money(c.gold, c.diamonds);
        Player::Instance().Mission = c.missions;
        ASSERT_TRUE(tap(entry(1)));
        // For "one gold short", 999 is below 1000, so goldRed is true and can is false: the button
        // text fades to 0.2, the gold count loses its green, and the diamonds and missions keep
        // theirs.
        const bool can = !c.goldRed && !c.diamondsRed && !c.missionRed;
        EXPECT_EQ(interactable("PanelRecruit/Recruit"), can);
        EXPECT_EQ(colourOf("PanelRecruit/Recruit/Text").a, can ? 1.0f : 0.2f);
        // Green alone tells the two colours apart: white has it at 1 and red at 0.
        EXPECT_EQ(colourOf("PanelRecruit/Cost/Gold/Count").g, c.goldRed ? 0.0f : 1.0f);
        EXPECT_EQ(colourOf("PanelRecruit/Cost/Token/Count").g, c.diamondsRed ? 0.0f : 1.0f);
        EXPECT_EQ(colourOf("PanelRecruit/Cost/Mission/Text").g, c.missionRed ? 0.0f : 1.0f);
        if (!can) {
            // tap() succeeds on a disabled button too, so the proof of refusal is that no question
            // appears and that the money and the hero are unchanged.
            ASSERT_TRUE(tap("PanelRecruit/Recruit"));
            EXPECT_FALSE(shown("PanelQuestion"));
            EXPECT_EQ(Player::Instance().Gold, c.gold);
            EXPECT_EQ(Player::Instance().Diamonds, c.diamonds);
            EXPECT_FALSE(hero(HeroType::Belilo).Bought);
        }
        // The panel must be closed for the next case to reach the entry again. The affordable case
        // never presses Recruit, so Belilo stays unbought and his entry keeps opening this panel.
        ASSERT_TRUE(tap("PanelRecruit/Close"));
        EXPECT_TRUE(dimmedBehind("PanelCharacterBuy"));
    }
}

TEST_F(HeroesVillageTest, MoneySpentWhileTheQuestionWaitedRecruitsNoOne) {
    openHeroes();
    ASSERT_TRUE(tap(entry(0)));
    ASSERT_TRUE(tap("PanelRecruit/Recruit"));
    // The panel was opened with enough of both, so only a second check at Yes can refuse. The gold
    // still covers the price of 1 while the diamonds do not; gold left at 1 shows that nothing is
    // taken in part.
    money(1, 0);  // the diamond went elsewhere before Yes
    ASSERT_TRUE(tap("PanelQuestion/Yes"));
    EXPECT_FALSE(hero(HeroType::Falgrim).Bought);
    EXPECT_EQ(Player::Instance().Gold, 1);
    EXPECT_EQ(Player::Instance().Diamonds, 0);
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_TRUE(shown(entry(0) + "/Lock"));
}

TEST_F(HeroesVillageTest, TheHerosMenuOpensHisSkillsWithTheirRanks) {
    hero(HeroType::Falgrim).Bought = true;
    game::TeamHandler::CreateHero(HeroType::Falgrim);
    eng->frames(2);
    const std::string button = "CityHero_1/HeroPlace/Falgrim/Canvas/Button";
    ASSERT_TRUE(scene(button) && scene(button)->activeInHierarchy());
    // The button sits on the figure's own canvas in the village, so it is tapped by its scene path
    // through the input rather than with the helper used for panels.
    ASSERT_TRUE(input->tap(button));
    ASSERT_TRUE(shown("PanelChoose"));
    EXPECT_EQ(textOf("PanelChoose/Name"), "Falgrim\n(Warrior)");
    // The camera takes the figure as its target while his menu is open and must let go of it when
    // the menu closes, as checked below.
    EXPECT_EQ(game::CameraController::mTarget.get(), figure());

    ASSERT_TRUE(tap("PanelChoose/Skills"));
    EXPECT_FALSE(shown("PanelChoose"));
    EXPECT_EQ(game::CameraController::mTarget.get(), nullptr);
    ASSERT_TRUE(shown("PanelSkills"));
    ASSERT_TRUE(shown("BlackScreen"));
    // A lower sibling index is drawn earlier, so the dimming lies behind the skills panel and does
    // not cover it.
    EXPECT_LT(find("BlackScreen")->siblingIndex(), find("PanelSkills")->siblingIndex());
    engine::GameObject* content = find("PanelSkills/ScrollView/Viewport/Content");
    ASSERT_EQ(content->childCount(), 3u);
    // The rank shown is the level plus one: level 0 reads "Rank: 1". An unlearnt skill has level
    // -1 and reads "Inactive", with its icon in grey.
    const char* ranks[] = {"Rank: 1", "Rank: 1", "Inactive"};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject* row = content->child(i);
        EXPECT_EQ(row->find("Text")->getComponent<engine::ui::Text>()->text(), ranks[i]);
        EXPECT_EQ(row->find("Icon")->getComponent<engine::ui::Image>()->greyscale, i == 2);
    }
    EXPECT_EQ(content->child(2)->find("Name")->getComponent<engine::ui::Text>()->text(), "Charge");

    // Learning the charge turns its row into rank 1 at once; closing gives the rows back.
    game::ISkill* charge = hero(HeroType::Falgrim).Skill[2];
    // The upgrade is called directly with the panel open, without the card or its question, so the
    // row has to follow the change by itself. The count of three below shows that it was updated
    // and not added a second time.
    ASSERT_TRUE(game::SkillUpgrade::Upgrade(*charge));
    ASSERT_EQ(content->childCount(), 3u);
    EXPECT_EQ(content->child(2)->find("Text")->getComponent<engine::ui::Text>()->text(), "Rank: 1");
    EXPECT_FALSE(content->child(2)->find("Icon")->getComponent<engine::ui::Image>()->greyscale);
    // While the lesson runs the rows stay for its next step; otherwise they go back.
    game::TutorialFlags::Instance().IsActive = true;
    // Hidden with the lesson flag set, the panel keeps its rows. Their own active flag is read
    // below, because a child of a hidden panel is inactive in the hierarchy either way.
    find("PanelSkills")->getComponent<game::PanelSkills>()->Hide();
    game::TutorialFlags::Instance().IsActive = false;
    EXPECT_FALSE(shown("PanelSkills"));
    EXPECT_TRUE(content->child(0)->activeSelf());
    // The panel is shown again so that its Close button can be tapped with the flag cleared; this
    // time the rows must be switched off.
    find("PanelSkills")->getComponent<game::PanelSkills>()->ShowSilent();
    ASSERT_TRUE(tap("PanelSkills/Close"));
    EXPECT_FALSE(shown("PanelSkills"));
    for (std::size_t i = 0; i < content->childCount(); ++i) EXPECT_FALSE(content->child(i)->activeSelf());
}

// The warrior active and his skills panel open from his figure's menu.
class HeroTrainingTest : public HeroesVillageTest {
protected:
    // Leaves the hero's menu open, which is where the tests of this class begin. A failed ASSERT
    // here makes the test framework skip the test body.
    void SetUp() override {
        HeroesVillageTest::SetUp();
        hero(HeroType::Falgrim).Bought = true;
        game::TeamHandler::CreateHero(HeroType::Falgrim);
        eng->frames(2);
        ASSERT_TRUE(input->tap("CityHero_1/HeroPlace/Falgrim/Canvas/Button"));
        ASSERT_TRUE(shown("PanelChoose"));
    }
    // Needs PanelChoose to be open, since the way to the skills leads through its button.
    void openSkills() {
        ASSERT_TRUE(tap("PanelChoose/Skills"));
        ASSERT_TRUE(shown("PanelSkills"));
    }
    // The i-th row shown (the rows share one name).
    engine::GameObject* row(int i) {
        // A path would not tell rows of one name apart, so the children are walked in order.
        // Inactive ones are left out and do not count in the index; an index past the last active
        // row throws from at().
        engine::GameObject* content = find("PanelSkills/ScrollView/Viewport/Content");
        std::vector<engine::GameObject*> rows;
        for (std::size_t c = 0; c < content->childCount(); ++c)
            if (content->child(c)->activeSelf()) rows.push_back(content->child(c));
        return rows.at(static_cast<std::size_t>(i));
    }
    std::string rankOf(int i) { return row(i)->find("Text")->getComponent<engine::ui::Text>()->text(); }
    // Taps a row at its icon, clear of the screen's middle line where the card would keep
    // its last anchors.
    void tapRow(int i) {
        // The layout is brought up to date first, since the tap point is worked out from the
        // icon's rectangle. The result of the tap is not checked here, so callers check the panel
        // it should open.
        engine::ui::UiSystem::get().layout();
        input->tap(engine::ui::rectOf(*row(i)->find("Icon")).screenCentre());
    }
};

TEST_F(HeroTrainingTest, EquipmentOpensWithTheInventoryBesideItAboveTheDimming) {
    ASSERT_TRUE(tap("PanelChoose/Equipment"));
    EXPECT_FALSE(shown("PanelChoose"));
    ASSERT_TRUE(shown("PanelEquipment"));
    EXPECT_TRUE(shown("PanelInventory"));
    engine::GameObject* black = find("BlackScreen");
    ASSERT_TRUE(black->activeSelf());
    // Both panels must come after the dimming among the siblings, so it covers neither of them.
    EXPECT_LT(black->siblingIndex(), find("PanelEquipment")->siblingIndex());
    EXPECT_LT(black->siblingIndex(), find("PanelInventory")->siblingIndex());
}

TEST_F(HeroTrainingTest, AnAffordableRankIsTrainedThroughTheCardAndItsQuestion) {
    openSkills();
    tapRow(2);  // the charge, not learnt yet
    ASSERT_TRUE(shown("PanelPreview"));
    EXPECT_EQ(textOf("PanelPreview/Name"), "Charge");
    EXPECT_EQ(textOf("PanelPreview/Price/GoldCount"), "200");
    EXPECT_TRUE(interactable("PanelPreview/ButtonsHolder/Upgrade"));
    ASSERT_TRUE(tap("PanelPreview/ButtonsHolder/Upgrade"));
    ASSERT_TRUE(shown("PanelQuestion"));
    ASSERT_TRUE(tap("PanelQuestion/Yes"));
    // The charge costs 200 gold and no diamonds: 800 - 200 = 600, and the 10 diamonds stay. Its
    // level goes from -1 to 0, which the row shows as rank 1.
    EXPECT_EQ(textOf("PanelTop/Gold/Count"), "600");
    EXPECT_EQ(textOf("PanelTop/Diamond/Count"), "10");
    EXPECT_EQ(hero(HeroType::Falgrim).Skill[2]->Level(), 0);
    EXPECT_EQ(rankOf(2), "Rank: 1");
}

TEST_F(HeroTrainingTest, AnUnaffordableRankIsRefusedAndTheLastRankIsSaidToBeReached) {
    // Both amounts are one short, which makes the order of the checks visible: only the gold is
    // named in the message, and the diamonds come up once the gold is enough.
    money(349, 1);  // the hit's rank 2 costs 350 gold and 2 diamonds
    hero(HeroType::Falgrim).Skill[1]->SetLevel(2);  // the focus at its last rank
    openSkills();
    tapRow(0);
    ASSERT_TRUE(shown("PanelPreview"));
    EXPECT_FALSE(interactable("PanelPreview/ButtonsHolder/Upgrade"));
    EXPECT_EQ(colourOf("PanelPreview/Price/GoldCount").g < 1.0f, true);
    // The button is not interactable, yet tapping it still gets an answer: a message with the
    // reason in place of the question.
    ASSERT_TRUE(tap("PanelPreview/ButtonsHolder/Upgrade"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_EQ(Player::Instance().Gold, 349);
    EXPECT_EQ(Player::Instance().Diamonds, 1);
    EXPECT_EQ(hero(HeroType::Falgrim).Skill[0]->Level(), 0);
    // The card stays and says why; gold is what is missing first.
    EXPECT_TRUE(shown("PanelPreview"));
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "You do not have enough gold.");
    ASSERT_TRUE(tap("PanelInfo/Ok"));
    // With the gold there, the diamonds are what is missing.
    money(350, 1);
    // The row is tapped again after the money has changed, so the card is opened for the new
    // amounts.
    tapRow(0);
    ASSERT_TRUE(tap("PanelPreview/ButtonsHolder/Upgrade"));
    EXPECT_TRUE(shown("PanelPreview"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "You do not have enough diamonds.");
    ASSERT_TRUE(tap("PanelInfo/Ok"));
    EXPECT_EQ(Player::Instance().Gold, 350);

    // A skill at its last rank has nothing to sell, so no card opens and the message comes
    // straight from tapping the row.
    tapRow(1);
    EXPECT_FALSE(shown("PanelPreview"));
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "The level of this skill is already at maximum.");
    EXPECT_EQ(hero(HeroType::Falgrim).Skill[1]->Level(), 2);
    EXPECT_EQ(Player::Instance().Gold, 350);
}

TEST_F(HeroesVillageTest, TrainingPaysTheNextRankOnlyWhenThePlayerHasBothPrices) {
    struct Case {
        const char* what;
        game::SkillState skill;
        int level, gold, diamonds;
        bool trained;
        int goldAfter, diamondsAfter;
    };
    // The level is the one before training, with -1 for not learnt. In the exact price case 350 -
    // 350 and 2 - 2 leave nothing, so having just enough suffices. RogueThrow at level 0 is
    // already at its last rank, so plenty of money does not help.
    const Case cases[] = {
        {"learning the charge", game::SkillState::WarriorCharge, -1, 800, 10, true, 600, 10},
        {"rank 2 of the hit, exact price", game::SkillState::WarriorHit, 0, 350, 2, true, 0, 0},
        {"one gold short", game::SkillState::WarriorHit, 0, 349, 2, false, 349, 2},
        {"one diamond short", game::SkillState::WarriorHit, 0, 5000, 1, false, 5000, 1},
        {"already at the last rank", game::SkillState::WarriorFocus, 2, 5000, 50, false, 5000, 50},
        {"a single-rank skill", game::SkillState::RogueThrow, 0, 5000, 50, false, 5000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ISkill& skill = *game::Skills::Get(c.skill);
        // The skill object is shared between cases, so its level is set each time: the second case
        // leaves WarriorHit at 1, and the third needs it at 0 again.
        skill.SetLevel(c.level);
        money(c.gold, c.diamonds);
        EXPECT_EQ(game::SkillUpgrade::Upgrade(skill), c.trained);
        EXPECT_EQ(skill.Level(), c.trained ? c.level + 1 : c.level);
        EXPECT_EQ(Player::Instance().Gold, c.goldAfter);
        EXPECT_EQ(Player::Instance().Diamonds, c.diamondsAfter);
        if (c.trained) {
            // The counter is compared only after a payment, since money() merely assigns the
            // fields and the refused cases expect nothing of the display.
            EXPECT_EQ(textOf("PanelTop/Gold/Count"), std::to_string(c.goldAfter));
        }
    }
}

TEST_F(HeroesVillageTest, TheLoadedActiveHeroTakesHisPlaceOnce) {
    Team::Instance().ActiveHero = HeroType::Falgrim;
    // Placing the loaded hero does not ask whether he was bought: Bought is left alone here and
    // the figure still appears.
    Team::Instance().SetLoadedHero(Team::Instance().ActiveHero);
    engine::GameObject* placed = figure();
    ASSERT_NE(placed, nullptr);
    // A second load keeps the one figure.
    Team::Instance().SetLoadedHero(HeroType::Falgrim);
    EXPECT_EQ(figure(), placed);
    // figure() gives one object only, so the children are counted as well to catch a second figure
    // standing beside it.
    EXPECT_EQ(scene("CityHero_1/HeroPlace")->childCount(), 1u);

    // None places nobody and dismissing a hero who is not the active one changes nothing.
    game::TeamHandler::CreateHero(HeroType::None);
    // Durak is not the active hero, so neither the active hero nor the figure at the place may be
    // touched.
    game::TeamHandler::RemoveHero(HeroType::Durak);
    EXPECT_EQ(Team::Instance().ActiveHero, HeroType::Falgrim);
    EXPECT_EQ(figure(), placed);
}

TEST_F(HeroesVillageTest, StatisticsShowTheThreeCraftsInPerCent) {
    // The values take in both ends of the scale, 0 and 100, and one between, and are set before
    // the panel that shows them is opened.
    Player::Instance().Farming = 37;
    Player::Instance().Alchemy = 0;
    Player::Instance().Crafting = 100;
    openHeroes();
    ASSERT_TRUE(tap("PanelCharacterBuy/Statistics"));
    ASSERT_TRUE(shown("PanelStatistics"));
    const std::pair<const char*, int> crafts[] = {{"Farming", 37}, {"Alchemy", 0}, {"Crafting", 100}};
    for (const auto& [name, level] : crafts) {
        const std::string holder = std::string("PanelStatistics/Skills/") + name;
        EXPECT_EQ(textOf(holder + "/Percent"), std::to_string(level) + "%") << name;
        // The slider runs on the same scale as the craft, so 37 is expected as 37 and not as 0.37.
        EXPECT_FLOAT_EQ(find(holder + "/Skill")->getComponent<engine::ui::Slider>()->value(), static_cast<float>(level));
    }
    EXPECT_EQ(textOf("PanelStatistics/Skills/Crafting/Title"), "Craft");
    ASSERT_TRUE(tap("PanelStatistics/Close"));
    EXPECT_TRUE(dimmedBehind("PanelCharacterBuy"));
}

// The hero panels' labels stay whole on one line in every language: "Landwirtschaft" was
// cut into "Landwirtsch" and "aft", the hero's "Wyposażenie" and "Umiejętności" buttons
// into "Wyposażeni", "e" and "Umiejętnośc", "i".
TEST_F(HeroesVillageTest, TheHeroPanelsLabelsFitTheirLinesInEveryLanguage) {
    // Line breaks depend on glyph widths, so the game's font widths are put in place before any
    // label is measured.
    UseGameFontWidths(*eng);
    hero(HeroType::Falgrim).Bought = true;
    game::TeamHandler::CreateHero(HeroType::Falgrim);
    eng->frames(2);
    struct Case {
        // Opening is kept as a function and run in its turn, because the two sets of panels are
        // opened from different places and the first must be gone before the second.
        std::function<void()> open;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {[&] {
             openHeroes();
             ASSERT_TRUE(tap("PanelCharacterBuy/Statistics"));
         },
         {"PanelStatistics/Skills/Farming/Title", "PanelStatistics/Skills/Alchemy/Title",
          "PanelStatistics/Skills/Crafting/Title", "PanelCharacterBuy/Statistics/Text"}},
        {[&] { ASSERT_TRUE(input->tap("CityHero_1/HeroPlace/Falgrim/Canvas/Button")); },
         {"PanelChoose/Equipment/Text", "PanelChoose/Skills/Text"}},
    };
    for (const Case& c : cases) {
        c.open();
        for (game::Language::Type language : {game::Language::Type::EN, game::Language::Type::PL, game::Language::Type::DE}) {
            // The language changes while the panel stays open, so one opening serves all three
            // languages.
            game::Language::Set(language);
            for (const std::string& path : c.labels) {
                ASSERT_TRUE(shown(path)) << path;
                const auto& label = *find(path)->getComponent<engine::ui::Text>();
                SCOPED_TRACE(label.text());
                const auto lines = DrawnLines(label);
                ASSERT_EQ(lines.size(), 1u);
                // A single line is not enough, as it could hold only part of the text; it must
                // equal the whole label.
                EXPECT_EQ(lines[0].text, label.text());
            }
        }
        game::Language::Set(game::Language::Type::EN);
        // Goes back one panel at a time until none is left to close. The first case has the
        // statistics over the heroes list, so one step back would leave the list open when the
        // next case taps the figure's button.
        while (game::ManagerUI::TopmostClosablePanel()) {
            input->back();
            eng->frames(2);
        }
    }
}

}  // namespace
}  // namespace gametest
