// How a fight ends on a real battle map: the victory banner hands over to the loot beside the
// inventory, the loot is rolled once and taken (or asked about before it is left), the
// summary pays the experience and counts a first win, and the defeat panel never shows once
// the fight was won (nor the banner once it was lost).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/storage/Analytics.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/Content.h"
#include "game/core/DropData.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/player/Player.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelEndMission.h"
#include "game/world/results/PanelLoot.h"
#include "game/world/results/PanelMissionFailed.h"
#include "tests/engine/LogCapture.h"
#include "tests/game/DrawnText.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using game::EnemyType;
using game::ItemType;
using game::ManagerUI;
using game::Wave;

constexpr ItemType kStackable = ItemType::HealPlant;  // stacks in the loot up to 10
constexpr ItemType kSingle = ItemType::HeavyAxe;      // one per slot

// Three pieces of shared state are swapped for each test and put back or reset in TearDown: the
// drop table pointer, the analytics sink and the player. A test normally sets its drops, wins up
// to the banner or the loot with the helpers, then drives the panels through their own methods and
// buttons while the engine's frames supply the waiting. Closing one stage opens the next: banner,
// loot beside the inventory, summary, world.
class FightResults : public gametest::FightScene {
protected:
    void SetUp() override {
        FightScene::SetUp();
        // Remembered before a map is begun, because begin leaves the pointer on this fixture's own
        // table.
        savedDrops = game::Content::DropData;
        auto sink = std::make_unique<engine::MemoryAnalyticsSink>();
        // The next line moves the sink into Analytics, so this plain pointer is only for reading
        // events back and must not be used once TearDown has set another sink.
        analytics = sink.get();
        engine::Analytics::setSink(std::move(sink));
        game::Player::Instance() = game::Player{};
    }
    void TearDown() override {
        // drops_ dies with the fixture, so Content must not go on pointing at it after the test.
        game::Content::DropData = savedDrops;
        engine::Analytics::setSink(nullptr);
        game::Player::Instance() = game::Player{};
        FightScene::TearDown();
    }

    // Every enemy of the fights to come drops exactly `drops` (the drop table of the test).
    void dropTable(std::vector<game::ItemDrop> drops) { drops_.Data = {game::DropData{EnemyType::Plague, std::move(drops)}}; }
    // The battle map, with the test's drop table in place of the one its start-up read.
    void begin(const std::vector<Wave>& waves, int missionID) {
        FightScene::begin(waves, missionID);
        // Has to follow the base begin: set earlier, the pointer would be replaced by the table
        // read at start-up and the expected loot counts would no longer hold.
        game::Content::DropData = &drops_;
    }
    // A won hunt (or mission) of `enemies` Plagues, up to the banner.
    void winUpToBanner(int enemies, int missionID = -1) {
        begin({Wave(EnemyType::Plague, enemies)}, missionID);
        // One enemy spawns a second, so three enemies get 3.2 s: the last comes at 3 s and the
        // rest is margin. Killing sooner would leave part of the wave still to come, and the fight
        // would not be finished.
        seconds(static_cast<float>(enemies) + 0.2f);
        killAll();
        ASSERT_TRUE(fight->IsFinished());
        // At 60 frames a second the two seconds are 120 frames. 118 stop just short of them, and
        // the 3 further down bring the total to 121, just past.
        eng->frames(118);
        ASSERT_FALSE(banner()->IsShown()) << "the banner waits two seconds after the last death";
        eng->frames(3);
        ASSERT_TRUE(banner()->IsShown());
    }
    // ... and on until the loot and the inventory are open.
    void winUpToLoot(int enemies, int missionID = -1) {
        winUpToBanner(enemies, missionID);
        // Without a tap the banner gives way by itself within this time, so no input is needed to
        // reach the loot.
        seconds(game::PanelBeforeEnd::LongestWait);
        ASSERT_TRUE(loot()->IsShown());
        ASSERT_TRUE(inventory()->IsShown());
    }

    // Panels are looked up afresh on each call, so these helpers also work after a second begin in
    // the same test, where a pointer kept from the earlier map could be stale.
    static game::PanelBeforeEnd* banner() { return ManagerUI::GetPanel<game::PanelBeforeEnd>(); }
    static game::PanelLoot* loot() { return ManagerUI::GetPanel<game::PanelLoot>(); }
    static game::PanelInventory* inventory() { return game::PanelInventory::Find(); }
    static game::PanelEndMission* summary() { return ManagerUI::GetPanel<game::PanelEndMission>(); }
    static game::PanelMissionFailed* failure() { return ManagerUI::GetPanel<game::PanelMissionFailed>(); }
    static game::PanelQuestion* question() { return ManagerUI::GetPanel<game::PanelQuestion>(); }
    static game::PanelInfo* info() { return ManagerUI::GetPanel<game::PanelInfo>(); }

    // The counts of the filled loot slots, in slot order.
    static std::vector<int> lootCounts() {
        std::vector<int> counts;
        // Empty slots are skipped, so the result tells nothing about positions: a single herb left
        // in the second slot reads {1}, the same as one in the first. Tests that care about the
        // place look at mItems directly.
        for (const auto& h : loot()->mItems)
            if (const game::Item* slot = h.get(); slot && !slot->IsEmpty()) counts.push_back(slot->Count);
        return counts;
    }
    // Fills every inventory slot but `free` with a single axe.
    static void fillInventory(int free) {
        game::PanelInventory& inv = *inventory();
        const int slots = static_cast<int>(inv.mItems.size());
        // Relies on an axe taking a slot to itself and on the inventory being empty beforehand;
        // with stackable items the same count would fill far fewer slots.
        inv.AddItem(kSingle, slots - free);
    }
    static std::string text(game::Panel& panel, const char* path) {
        engine::GameObject* o = panel.gameObject().find(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    static int sounds(const std::string& clip) {
        // Plays are counted per full clip path, hence the prefix. With a backend of another type
        // the cast gives null and the count is 0.
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        return b ? b->count("Audio/" + clip) : 0;
    }

    engine::MemoryAnalyticsSink* analytics = nullptr;

private:
    const game::DropDataList* savedDrops = nullptr;
    game::DropDataList drops_;
};

// Every part the closing panels and the potion row look up by name is there, on each map.
TEST_F(FightResults, EveryBattleMapHasTheClosingPanelsWithAllTheirParts) {
    for (const char* map : {"FightMapDesert", "FightMapForest", "FightMapIceMap"}) {
        SCOPED_TRACE(map);
        // Created before the map is begun, so that complaints logged while the panels look up
        // their parts are caught as well.
        testing_support::LogCapture log;
        FightScene::begin({Wave(EnemyType::Plague, 1)}, -1, game::HeroType::Falgrim, map);
        for (const char* panel : {"PanelBeforeEnd", "PanelLoot", "PanelEndMission", "PanelMissionFailed", "PanelUseCooldown"})
            EXPECT_NE(ManagerUI::GetPanelByName(panel), nullptr) << panel;
        // Both phrases must match the wording of the log messages letter for letter, odd spelling
        // included. As the expected count is 0, rewording a message without changing it here would
        // leave the check unable to fail.
        EXPECT_EQ(log.count("not founded"), 0);
        EXPECT_EQ(log.count("has not the expected component"), 0);
        EXPECT_NE(eng->scenes().find("3DRenderer"), nullptr) << "the summary's portraits";
    }
}

TEST_F(FightResults, LootStacksUpToTenPerSlotTakesOneSlotPerSingleDropAndLosesWhatFindsNoSlot) {
    struct Case {
        const char* name;
        ItemType drop;
        int enemies;
        std::vector<int> counts;
    };
    // The 15 slots set the ceilings: 160 herbs fill 15 stacks of 10 and the last 10 are lost,
    // while 20 axes fill 15 slots and 5 are lost.
    const std::vector<int> fifteenSingles(15, 1);
    const std::vector<int> fifteenStacks(15, 10);
    for (const Case& c : {Case{"5 stackable", kStackable, 5, {5}}, Case{"10 stackable: one full stack", kStackable, 10, {10}},
                          Case{"12 stackable", kStackable, 12, {10, 2}},
                          Case{"160 stackable on 15 slots", kStackable, 160, fifteenStacks},
                          Case{"5 single", kSingle, 5, {1, 1, 1, 1, 1}},
                          Case{"20 single on 15 slots", kSingle, 20, fifteenSingles}}) {
        SCOPED_TRACE(c.name);
        // The number beside an item is its chance: at 100 each enemy drops one, at 0 none does.
        // The skull is there to prove the latter, since the kind check below would fail on one.
        dropTable({{c.drop, 100}, {ItemType::Skull, 0}});
        begin({}, -1);
        ASSERT_EQ(loot()->mItems.size(), 15u);
        // The fight has no waves; the list of enemies the loot is rolled from is written directly,
        // which spares spawning and killing up to 160 of them. It must be filled before Show,
        // because showing the panel does the rolling.
        game::Fight::EnemyTypes.assign(static_cast<std::size_t>(c.enemies), EnemyType::Plague);
        loot()->Show();
        EXPECT_EQ(lootCounts(), c.counts);
        for (const auto& h : loot()->mItems)
            if (const game::Item* slot = h.get(); slot && !slot->IsEmpty()) {
                EXPECT_EQ(slot->Kind(), c.drop);
            }
        EXPECT_FALSE(info()->IsShown()) << "a full loot panel drops silently";
    }
}

TEST_F(FightResults, TheLootOfAWonFightIsRolledOnceHoweverOftenItIsShown) {
    dropTable({{kStackable, 100}});
    winUpToLoot(3);
    // Three enemies at a chance of 100 give one stack of three. Had the second Show or the direct
    // GetRandomLoot call rolled again on top, the stack would have grown to six or nine.
    EXPECT_EQ(lootCounts(), std::vector<int>{3});
    loot()->Hide();
    loot()->Show();
    loot()->GetRandomLoot();
    EXPECT_EQ(lootCounts(), std::vector<int>{3});
}

TEST_F(FightResults, TakeAllMovesWhatFitsAndSaysTheInventoryIsFullForTheRest) {
    // The order matters: the loot fills its slots in the order of this table, so the axe lies in
    // slot 0 and the herb in slot 1, and the axe is the first to be moved.
    dropTable({{kSingle, 100}, {kStackable, 100}});
    winUpToLoot(1);
    // One slot is left for two items. The axe takes it, and the herb cannot join a stack because
    // the inventory holds nothing but axes.
    fillInventory(1);
    ASSERT_EQ(lootCounts(), (std::vector<int>{1, 1}));
    testing_support::LogCapture log;
    loot()->GetAll();
    EXPECT_EQ(lootCounts(), std::vector<int>{1}) << "the axe went in, the herb stays";
    EXPECT_EQ(loot()->mItems[1].get()->Kind(), kStackable);
    EXPECT_EQ(inventory()->CountOf(kStackable), 0);
    ASSERT_TRUE(info()->IsShown());
    EXPECT_EQ(text(*info(), "Info"), "Inventory is full.");
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Inventory full"));
}

TEST_F(FightResults, ClosingTheInventoryWithLootLeftAsksFirstAndOnlyYesLeavesIt) {
    dropTable({{kStackable, 100}});
    winUpToLoot(2);
    // With loot left, Hide only raises the question: the inventory and the loot stay open behind
    // it, and the summary must wait for the answer.
    inventory()->Hide();
    ASSERT_TRUE(question()->IsShown());
    EXPECT_EQ(text(*question(), "Question"), "Leave the rest of the loot behind?");
    EXPECT_TRUE(inventory()->IsShown());
    EXPECT_TRUE(loot()->IsShown());
    EXPECT_FALSE(summary()->IsShown());

    // The button's event is fired directly, so the answer does not depend on where the panel lies
    // on the screen.
    question()->mNo.get()->onClick.invoke();
    EXPECT_FALSE(question()->IsShown());
    EXPECT_TRUE(inventory()->IsShown()) << "No keeps the loot open";

    inventory()->Hide();
    ASSERT_TRUE(question()->IsShown()) << "asked again";
    question()->mYes.get()->onClick.invoke();
    EXPECT_FALSE(question()->IsShown());
    EXPECT_FALSE(inventory()->IsShown());
    EXPECT_FALSE(loot()->IsShown());
    EXPECT_TRUE(summary()->IsShown());
}

TEST_F(FightResults, AnEmptiedLootClosesWithoutAQuestionAndTheTakenLootIsInTheInventory) {
    dropTable({{kStackable, 100}});
    winUpToLoot(4);
    loot()->GetAll();
    // GetAll has emptied the loot, so this same call now closes at once and leads on to the
    // summary.
    inventory()->Hide();
    EXPECT_FALSE(question()->IsShown());
    EXPECT_TRUE(summary()->IsShown());
    EXPECT_EQ(inventory()->CountOf(kStackable), 4);
}

TEST_F(FightResults, TheBannerPlaysTheWinAndATapGoesStraightOnToTheLoot) {
    // An empty table gives no loot, yet the loot panel and the inventory must still open after the
    // banner.
    dropTable({});
    winUpToBanner(1);
    EXPECT_EQ(sounds("win"), 1);
    EXPECT_EQ(text(*banner(), "TextInfo"), "Victory!");
    EXPECT_FALSE(loot()->IsShown()) << "the banner's animation is still playing";
    ASSERT_TRUE(banner()->getComponent<engine::Animator>()->currentStateInfo().isName("EndFightAxes"));

    engine::ScriptedInput input;
    input.tap(engine::Vec2{640, 600});
    // Two frames are far less than the banner's animation needs, so if the loot is open now, the
    // tap has brought it.
    eng->frames(2);
    EXPECT_FALSE(banner()->IsShown());
    EXPECT_TRUE(loot()->IsShown());
    EXPECT_TRUE(inventory()->IsShown());
}

TEST_F(FightResults, WithoutATapTheLootFollowsTheBannersAnimation) {
    dropTable({});
    winUpToBanner(1);
    // The banner's animation lasts 1.4 s.
    eng->frames(82);
    // 1.4 s are 84 frames. The banner opened a frame or so before winUpToBanner returned, so 82
    // more stay just below that and the next 4 go just past it.
    EXPECT_FALSE(loot()->IsShown());
    eng->frames(4);
    EXPECT_TRUE(loot()->IsShown());
}

// The fight's ending is latched; the panels hold to it too, so that a lost fight never shows
// the banner and the failure panel never covers a won fight's summary and loot.
TEST_F(FightResults, OnlyTheFirstEndingOfAFightShows) {
    dropTable({});
    winUpToLoot(1);
    failure()->Show();
    EXPECT_FALSE(failure()->IsShown());
    // The refused panel must not have played its sound either, so the check on the ending has to
    // come before the sound in Show.
    EXPECT_EQ(sounds("gameover"), 0);

    // A new fight clears the ending reached above, which lets the same test try the opposite
    // order: defeat first, then the banner.
    begin({Wave(EnemyType::Plague, 1)}, 0);
    failure()->Show();
    ASSERT_TRUE(failure()->IsShown());
    banner()->Show();
    EXPECT_FALSE(banner()->IsShown());
    // Waits longer than a banner could last, to show that the refused one has not set the step to
    // the loot going in the background.
    seconds(game::PanelBeforeEnd::LongestWait + 0.1f);
    EXPECT_FALSE(loot()->IsShown());
}

TEST_F(FightResults, AFirstWinIsCountedAndAnnouncedOnceAndAHuntNever) {
    struct Case {
        const char* name;
        int mission;
        int counterBefore;
        int counterAfter;
        std::vector<std::string> events;
    };
    // A win counts when the mission number equals the player's counter: mission 2 at counter 2
    // raises it to 3 and reports LevelCompleted_2. Mission 1 at counter 3 was won before, and a
    // hunt, being -1, never matches, so both leave the counter and the events alone.
    for (const Case& c : {Case{"first win of mission 2", 2, 2, 3, {"LevelCompleted_2"}},
                          Case{"first win of mission 0", 0, 0, 1, {"LevelCompleted_0"}},
                          Case{"mission 1 won again", 1, 3, 3, {}}, Case{"a hunt", -1, 3, 3, {}}}) {
        SCOPED_TRACE(c.name);
        // One sink serves all the cases, so the event of the case before has to go first.
        analytics->clear();
        game::Player player;
        player.Mission = c.counterBefore;
        EXPECT_EQ(game::PanelEndMission::CountWin(c.mission, player), !c.events.empty());
        EXPECT_EQ(player.Mission, c.counterAfter);
        EXPECT_EQ(analytics->events(), c.events);
    }
}

TEST_F(FightResults, TheSummaryPaysTheWinOnceAndOkSavesAndLeavesOnlyWhenTheBarsHaveStopped) {
    dropTable({});
    // The counter must equal the mission fought below, or the win would be taken for a repeat and
    // neither counted nor announced.
    game::Player::Instance().Mission = 2;
    winUpToLoot(1, 2);
    game::Hero& hero = *fight->mHero.front().get()->mHero;
    ASSERT_EQ(hero.Level, 1);
    const std::string name = game::EnumName(hero.mData->mType);
    fight->mExperience = static_cast<int>(hero.NeedExperience());  // enough for level 2
    int saves = 0;
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&saves] { ++saves; });

    inventory()->Hide();
    game::PanelEndMission& end = *summary();
    ASSERT_TRUE(end.IsShown());
    // The panel's height follows the number of heroes shown: 360 for one, 510 for two.
    EXPECT_FLOAT_EQ(end.Rect()->size().y, 360);
    EXPECT_TRUE(end._details[0].get()->activeInHierarchy());
    EXPECT_FALSE(end._details[1].get()->activeInHierarchy());
    EXPECT_EQ(text(end, "Heroes/Hero1/Character/Details/Name"), name + " (Level 1)");
    EXPECT_EQ(text(end, "Heroes/Hero1/Character/Details/Exp"), "Experience: 30");
    EXPECT_EQ(game::Player::Instance().Mission, 3) << "the win counts as soon as it is paid";
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"LevelCompleted_2"});

    seconds(0.5f);
    EXPECT_FALSE(end._btnOk.get()->isInteractable()) << "a bar still rises";
    // Firing the event directly goes past the disabled button, so this shows that the OK handler
    // itself does nothing while a bar rises.
    end._btnOk.get()->onClick.invoke();
    seconds(0.1f);
    EXPECT_EQ(saves, 0);
    // 0.5 s and 0.1 s have used 36 frames; 82 more make 118 of the 120 in two seconds, and the 4
    // below end at 122.
    eng->frames(82);  // two seconds, less two frames, since the summary opened
    EXPECT_FALSE(end._btnOk.get()->isInteractable()) << "the bars rise for two seconds";
    eng->frames(4);
    EXPECT_EQ(hero.Level, 2);
    EXPECT_EQ(text(end, "Heroes/Hero1/Character/Details/Name"), name + " (Level 2)");
    ASSERT_TRUE(end._btnOk.get()->isInteractable());

    // Shown again (the inventory opened and closed once more), nothing is paid twice.
    end.Set();
    EXPECT_EQ(hero.Level, 2);
    EXPECT_EQ(analytics->events().size(), 1u);

    end._btnOk.get()->onClick.invoke();
    // A second click while the scene is already being left must not ask for another save.
    end._btnOk.get()->onClick.invoke();
    EXPECT_EQ(saves, 1);
    seconds(1.3f);
    EXPECT_EQ(eng->scenes().active().name(), "World");
    EXPECT_EQ(game::Player::Instance().Mission, 3);
}

// A second hero beside the first (the fight itself brings only the active one).
game::HeroFight& addSecondHero(game::Fight& fight, game::HeroType type) {
    // Without a second holder on the map the hero is created with no parent.
    engine::GameObject* holder = fight.mHeroHolder.size() > 1 ? fight.mHeroHolder[1].get() : nullptr;
    engine::GameObject* object =
        game::PoolManager::Create(game::Content::GetObject("Hero/" + game::EnumName(type)), {0, 0, 0}, holder);
    game::HeroFight* hero = object->getComponent<game::HeroFight>();
    if (!hero) hero = &object->addComponent<game::HeroFight>();
    hero->Set(*game::Hero::Get(type));
    // The summary takes its heroes from this list, so the new one has to be in it before the
    // inventory is closed.
    fight.mHero.emplace_back(hero);
    return *hero;
}

TEST_F(FightResults, TheSummaryShowsAndPaysEverySurvivingHeroAndNoFallenOne) {
    struct Case {
        const char* name;
        bool secondFalls;
        float height;
    };
    for (const Case& c : {Case{"both stand", false, 510}, Case{"the second fell", true, 360}}) {
        SCOPED_TRACE(c.name);
        dropTable({});
        winUpToLoot(1);
        game::Hero& second = *game::Hero::Get(game::HeroType::Belilo);
        // Starting from zero makes the final value equal to the pay alone, whatever the hero held
        // before.
        second.Experience = 0;
        game::HeroFight& fighter = addSecondHero(*fight, game::HeroType::Belilo);
        if (c.secondFalls) fight->RemoveHero(fighter);
        game::Hero& first = *fight->mHero.front().get()->mHero;
        first.Experience = 0;
        // Less than the 30 a first level needs, so no level-up disturbs the numbers. Each survivor
        // is paid the full 12; it is not shared out as 6 and 6.
        fight->mExperience = 12;
        inventory()->Hide();
        game::PanelEndMission& end = *summary();
        EXPECT_FLOAT_EQ(end.Rect()->size().y, c.height);
        EXPECT_EQ(end._details[1].get()->activeInHierarchy(), !c.secondFalls);
        // The bars rise for two seconds, so the experience is read a little after they have
        // stopped.
        seconds(2.2f);
        EXPECT_NEAR(first.Experience, 12, 1e-3);
        EXPECT_NEAR(second.Experience, c.secondFalls ? 0 : 12, 1e-3);
    }
}

// The hero's name line ("Falgrim (Level 12)") stays one line inside its box in every
// language: the German "Charakterstufe" made it wrap onto the damage line below.
TEST_F(FightResults, TheSummarysNameLineFitsItsBoxInEveryLanguage) {
    using game::Language;
    for (Language::Type language : {Language::Type::EN, Language::Type::PL, Language::Type::DE}) {
        SCOPED_TRACE(static_cast<int>(language));
        Language::Set(language);
        dropTable({});
        winUpToLoot(1);
        // Needs the engine with the map begun, and comes before the summary opens so that its
        // lines are laid out with these widths.
        gametest::UseGameFontWidths(*eng);
        // Set before the summary opens, since the name line is written then; a two-digit level
        // makes it longer.
        fight->mHero.front().get()->mHero->Level = 12;
        inventory()->Hide();
        game::PanelEndMission& end = *summary();
        ASSERT_TRUE(end.IsShown());
        const auto& name = *end._details[0].get()->find("Name")->getComponent<engine::ui::Text>();
        ASSERT_NE(name.text().find("12"), std::string::npos);
        const auto lines = gametest::DrawnLines(name);
        ASSERT_EQ(lines.size(), 1u);
        // Comparing the whole text as well makes sure that the one line drawn is the full name
        // line and not a shortened one.
        EXPECT_EQ(lines[0].text, name.text());
        const engine::ui::UiRect box = name.gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
        EXPECT_LE(lines[0].rect.xMax(), box.xMax() + 0.5f);
    }
    // The language is global and TearDown leaves it alone, while other tests compare English
    // texts.
    Language::Set(Language::Type::EN);
}

TEST_F(FightResults, TheDefeatPanelsOkOrTheBackKeyLeavesWithoutSavingOrCounting) {
    // Mission 0 with the player's counter at 0 would count if it were won, so the unchanged
    // counter at the end proves that a defeat does not.
    begin({Wave(EnemyType::Plague, 1)}, 0);
    int saves = 0;
    game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [&saves] { ++saves; });
    failure()->Show();
    EXPECT_EQ(sounds("gameover"), 1);
    EXPECT_EQ(text(*failure(), "Info"), "You lost!");
    engine::ScriptedInput input;
    input.pressBack();  // the back key answers OK
    eng->frames(1);
    seconds(1.3f);
    EXPECT_EQ(eng->scenes().active().name(), "World");
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(game::Player::Instance().Mission, 0);
    EXPECT_TRUE(analytics->events().empty());
}

}  // namespace
