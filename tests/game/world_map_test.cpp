// The real world map scene, headless: the mission markers follow the mission counter, the
// mission panel lists what the data says, the licence offer refuses too little gold, hunts
// are split into small waves, and the view (tab and camera) comes back after a fight.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/player/goods/Goods.h"
#include "game/GameSetup.h"
#include "game/combat/Fight.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/core/Mission.h"
#include "game/core/WorldReturn.h"
#include "game/core/text/Language.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/services/CameraController.h"
#include "game/services/GameTables.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/Item.h"
#include "game/world/HuntingItem.h"
#include "game/world/PanelHuntingSettings.h"
#include "game/world/PanelLicenceBuy.h"
#include "game/world/PanelMissionInfo.h"

namespace {

using game::EnemyType;
using game::ItemType;

// Drives the world map through scripted taps and counted frames, then reads back sprites, texts,
// panels, the static fields of Fight and the settings store. A test first prepares the player, the
// settings or WorldReturn where it needs to, then calls open(), which builds the engine, the input
// and the tables and loads the scene. The player, the settings and the event listeners are shared
// by the whole process, so they are reset around each test. A test that opens the map more than
// once drops the input and the engine before each new open().
class WorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
        engine::SettingsStore::global().DeleteAll();
        game::WorldReturn::FromFight = false;
        saves = 0;
        // Added after the reset above, so that the listener belongs to the fresh state. It
        // captures this fixture, which is why TearDown resets the event manager again.
        game::GameEventManager::AddListener(game::GameEventManager::Event::RequestSaveData, [this] { ++saves; });
    }
    // Destroys the input before the engine, the reverse of the order in open(). The event manager
    // is reset while the fixture still exists, because its listener would otherwise keep a pointer
    // to a destroyed object.
    void TearDown() override {
        input.reset();
        eng.reset();
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::WorldReturn::FromFight = false;
        engine::SettingsStore::global().DeleteAll();
    }

    // Opens the world map as the village would have left the game: tables filled, the
    // opening fade over.
    void open() {
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>();
        input = std::make_unique<engine::ScriptedInput>();
        game::InitGameTables();
        game::Audio::Create();  // made by the village, kept across scenes
        // A fatal assertion in a helper leaves only the helper: if the load fails, open() returns
        // early without running the frames, and the calling test still carries on.
        ASSERT_TRUE(eng->scenes().loadNow("World"));
        eng->frames(65);
    }

    engine::GameObject* find(const std::string& path) { return eng->scenes().find(path); }
    // How often the coins have rung, from the silent sound back end's record.
    int coinsRung() {
        auto* backend = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        EXPECT_NE(backend, nullptr);
        // With another back end the result is -1, which no expected count can equal.
        return backend ? backend->count("Audio/coins") : -1;
    }
    // True only if the object exists and all its parents are active too. A false result covers
    // both a hidden object and a path that leads nowhere.
    bool shown(const std::string& path) {
        engine::GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    // A missing object or text component gives a message with the path instead of a crash, so a
    // failed comparison prints which path was wrong.
    std::string textOf(const std::string& path) {
        engine::GameObject* o = find(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    // Compares by sprite name. A missing object, a missing image and an image without a sprite all
    // give the same placeholder.
    std::string spriteOf(const std::string& path) {
        engine::GameObject* o = find(path);
        auto* image = o ? o->getComponent<engine::ui::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->name : "<no sprite>";
    }
    // Counts from zero while the player sees numbers from one: marker(2) ends in "Mission2" and
    // shows "3".
    std::string marker(int i) { return "World/CanvasWorldMissions/Missions/Mission" + std::to_string(i); }
    std::string hunt(const std::string& kind) { return "World/CanvasHunting/" + kind; }
    static constexpr const char* kUi = "CanvasInterface/";
    // Takes paths below the interface canvas. The map's own markers lie under "World/" and are
    // tapped through input directly.
    bool tapUi(const std::string& path) { return input->tap(kUi + path); }
    // Switches tabs the way a player does, through the toggle, so it needs an open scene. The
    // hunting markers can be tapped only after this.
    void showHunting() {
        ASSERT_TRUE(tapUi("PanelWorldType/MapType/Hunting"));
        ASSERT_TRUE(shown("World/CanvasHunting"));
    }

    // Counts the requests to save, not the saving itself; SetUp sets it back to zero.
    int saves = 0;
    // Declared before the input, so that even without TearDown's resets the input would be
    // destroyed first.
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
};

// ---- mission markers ----------------------------------------------------------------------

// One marker per mission, marker i for mission i; one hunting marker per hunting record.
TEST_F(WorldMapTest, EveryMissionAndHuntHasItsMarker) {
    open();
    const engine::GameObject* missions = find("World/CanvasWorldMissions/Missions");
    ASSERT_NE(missions, nullptr);
    // Fatal, so that a wrong number of markers is reported once and not again for each marker in
    // the loop.
    ASSERT_EQ(missions->childCount(), game::Mission::Missions.size());
    for (std::size_t i = 0; i < missions->childCount(); ++i) {
        EXPECT_NE(game::Mission::GetMission(static_cast<int>(i)), nullptr) << "marker " << i;
        EXPECT_NE(missions->child(i)->find("Button"), nullptr) << "marker " << i;
    }
    showHunting();
    std::vector<game::HuntingItem*> markers;
    find("World/CanvasHunting")->getComponentsInChildren(markers, true);
    ASSERT_EQ(markers.size(), game::Content::HuntingData->Data.size());
    // Each marker must have been joined to its hunting record; a null here means a marker whose
    // kind has no data.
    for (const game::HuntingItem* m : markers) EXPECT_NE(m->Data, nullptr) << m->gameObject().name();
}

TEST_F(WorldMapTest, MarkersFollowTheMissionCounter) {
    struct Case {
        int counter;
    };
    // The ends of the range matter most: 0 leaves only the first marker usable, 29 makes the last
    // one the next mission, and 30 leaves no next mission at all.
    for (const Case c : {Case{0}, Case{3}, Case{29}, Case{30}}) {  // 30: every mission won
        SCOPED_TRACE("mission counter " + std::to_string(c.counter));
        // Set before the scene loads, so that the markers are built for this counter.
        game::Player::Instance().Mission = c.counter;
        open();
        for (int i = 0; i < 30; ++i) {
            SCOPED_TRACE("marker " + std::to_string(i));
            const std::string m = marker(i);
            ASSERT_NE(find(m + "/Button"), nullptr);
            const bool usable = i <= c.counter;
            // With counter 3, markers 0 to 2 are brown, marker 3 is green and 4 to 29 are red.
            // With counter 30 no index equals the counter, so all thirty are brown.
            EXPECT_EQ(spriteOf(m + "/Button"), i == c.counter ? "CircleGreen" : i < c.counter ? "CircleBrown" : "CircleRed");
            EXPECT_EQ(find(m + "/Button")->getComponent<engine::ui::Button>()->isInteractable(), usable);
            // Only the next mission's marker is animated; with counter 30 none is.
            EXPECT_EQ(find(m)->getComponent<engine::Animator>()->enabled(), i == c.counter);
            EXPECT_EQ(shown(m + "/Level"), usable);
            EXPECT_EQ(shown(m + "/Lock"), !usable);
            if (usable) {
                EXPECT_EQ(textOf(m + "/Level"), std::to_string(i + 1));
            }
        }
        // The next round opens a new engine, so the old one goes first, with the input that works
        // on it dropped before it.
        input.reset();
        eng.reset();
    }
}

TEST_F(WorldMapTest, ALockedMarkerOpensNothingAndAWonOneOpensItsMission) {
    game::Player::Instance().Mission = 2;
    open();
    // The tap itself must land, so the assertion proves that the marker was hit and still opened
    // nothing. With counter 2, marker 3 is the first locked one.
    ASSERT_TRUE(input->tap(marker(3) + "/Button"));
    EXPECT_FALSE(shown(std::string(kUi) + "PanelMissionInfo"));
    ASSERT_TRUE(input->tap(marker(1) + "/Button"));
    ASSERT_TRUE(shown(std::string(kUi) + "PanelMissionInfo"));
    // Marker 1 stands for the second mission, so the title shows its index plus one.
    EXPECT_EQ(textOf(std::string(kUi) + "PanelMissionInfo/Title/Text"), "Mission 2");
}

TEST_F(WorldMapTest, TheMissionPanelShowsTheFirstMission) {
    open();
    ASSERT_TRUE(input->tap(marker(0) + "/Button"));
    const std::string p = std::string(kUi) + "PanelMissionInfo/";
    ASSERT_TRUE(shown(p));
    EXPECT_EQ(textOf(p + "Title/Text"), "Mission 1");
    EXPECT_EQ(textOf(p + "Info/Location/Text"), "Location: Forest");
    EXPECT_EQ(textOf(p + "Info/Waves/Text"), "Waves: 2");
    EXPECT_EQ(textOf(p + "Info/Enemies/Text"), "Enemies: 3");
    EXPECT_EQ(textOf(p + "Info/Levels/Text"), "Level of enemies: 1-1");
    // Only goblins: the goblin's drops, in the drop table's order, each shown with its chance.
    const std::vector<game::ItemDrop> drops = {{ItemType::GoblinFinger, 45}, {ItemType::Meat, 35},
                                               {ItemType::BrokenSword, 20}, {ItemType::Stake, 20},
                                               {ItemType::Ribbon, 15}};
    // The slots are read from the panel object because their kind and drop chance are fields, not
    // texts in the scene.
    auto* panel = game::ManagerUI::GetPanel<game::PanelMissionInfo>();
    // At least as many slots as drops, or the loop below would end before it had compared the
    // whole list.
    ASSERT_GE(panel->mItems.size(), drops.size());
    // Runs over every slot and not just the five filled ones, so that a stray sixth drop fails as
    // well.
    for (std::size_t i = 0; i < panel->mItems.size(); ++i) {
        const game::Item* slot = panel->mItems[i].get();
        if (i < drops.size()) {
            EXPECT_EQ(slot->Kind(), drops[i].ItemType);
            EXPECT_EQ(slot->DropChance, drops[i].DropChance);
            EXPECT_TRUE(slot->gameObject().activeSelf());
        } else {
            EXPECT_FALSE(slot->gameObject().activeSelf()) << "empty slot " << i << " stays hidden";
        }
    }
}

// The card is as tall as the drops it lists: the fight button stands the same small step
// under the last row of drops, whether the mission drops one row (the first mission, five
// kinds) or two (the second, nine), with no empty row above it.
TEST_F(WorldMapTest, TheMissionCardEndsRightUnderItsDrops) {
    // Counter 1 makes both missions of this test usable: the first is won and the second is next.
    game::Player::Instance().Mission = 1;
    open();
    struct Case {
        int mission;
        int drops;
    };
    float firstHeight = 0;
    for (const Case& c : {Case{0, 5}, Case{1, 9}}) {
        SCOPED_TRACE(c.mission);
        ASSERT_TRUE(input->tap(marker(c.mission) + "/Button"));
        // The rectangles are measured after two frames, once the panel has been updated with its
        // new contents.
        eng->frames(2);
        const std::string p = std::string(kUi) + "PanelMissionInfo/";
        int listed = 0;
        // Starts far above any screen position, so that the first active slot always replaces it.
        float lowest = 1e9f;
        for (std::size_t i = 0; i < find(p + "Items")->childCount(); ++i) {
            engine::GameObject* slot = find(p + "Items")->child(i);
            // Unused slots remain children of the list and are only inactive; counting them would
            // spoil both the number and the lowest edge.
            if (!slot->activeSelf()) continue;
            ++listed;
            lowest = std::min(lowest, engine::ui::rectOf(*slot).screenRect().y);
        }
        EXPECT_EQ(listed, c.drops);
        const engine::ui::UiRect fight = engine::ui::rectOf(*find(p + "Fight")).screenRect();
        // Screen y grows upwards here: the smallest y is the bottom edge of the last row, and yMax
        // is the top edge of the button. The gap between them must be 24 for one row and for two.
        EXPECT_NEAR(lowest - fight.yMax(), 24, 0.5f);
        const engine::ui::UiRect card = engine::ui::rectOf(*find(p)).screenRect();
        EXPECT_NEAR(fight.y - card.y, 26, 0.5f);
        // The first case stores its height for the second, so the order of the cases matters. Nine
        // drops take one row more than five, and the card must grow by exactly that row, 86.
        if (c.mission == 0) firstHeight = card.height;
        else EXPECT_NEAR(card.height - firstHeight, 86, 0.5f) << "one more row of drops";
        // Closed again so that the next round starts from the bare map and opens the panel afresh.
        ASSERT_TRUE(tapUi("PanelMissionInfo/ButtonClose"));
    }
}

// The drop list of made-up missions: each kind once with the chance of its first listing, the
// level range over every wave, and no more items than slots.
TEST_F(WorldMapTest, DropListsAndLevelRangesOfMadeUpMissions) {
    open();
    auto* panel = game::ManagerUI::GetPanel<game::PanelMissionInfo>();
    ASSERT_NE(panel, nullptr);
    // A kind that shares a drop with the goblin, listed after it.
    const auto& goblin = game::Content::DropData->GetItems(EnemyType::Goblin);
    // The search and the last check of this test both read goblin[0], so an empty list has to stop
    // here.
    ASSERT_FALSE(goblin.empty());
    EnemyType sharing = EnemyType::None;
    int laterChance = -1;
    for (const game::DropData& d : game::Content::DropData->Data) {
        for (const game::ItemDrop& drop : d.Items) {
            // Takes the first other kind that drops the goblin's first item with a different
            // chance. The chances must differ, or the result could not show which of the two
            // listings was used.
            if (d.EnemyType != EnemyType::Goblin && sharing == EnemyType::None && drop.ItemType == goblin[0].ItemType &&
                drop.DropChance != goblin[0].DropChance) {
                sharing = d.EnemyType;
                laterChance = drop.DropChance;
            }
        }
    }

    struct Case {
        std::string name;
        std::vector<std::vector<game::MissionEnemy>> waves;
        std::string levels;
    };
    std::vector<Case> cases = {
        {"levels 3, 5 and 4 over two waves", {{{EnemyType::Goblin, 3}, {EnemyType::Goblin, 5}}, {{EnemyType::Goblin, 4}}},
         "Level of enemies: 3-5"},
        {"no enemies", {}, "Level of enemies: 0-0"},
    };
    // Added only if the drop table holds such a kind; otherwise the case is left out and the
    // others still run.
    if (sharing != EnemyType::None)
        cases.push_back({"a shared drop", {{{EnemyType::Goblin, 1}}, {{sharing, 1}}}, "Level of enemies: 1-1"});
    // Every kind once: more distinct drops than the panel has slots.
    std::vector<game::MissionEnemy> everyone;
    // One wave with each kind of the drop table at level 2, which gives the expected range 2-2.
    for (const game::DropData& d : game::Content::DropData->Data) everyone.push_back({d.EnemyType, 2});
    cases.push_back({"more drops than slots", {everyone}, "Level of enemies: 2-2"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SingleMissionData data;
        data.ID = 7;
        data.Map = game::MapType::Desert;
        for (const auto& w : c.waves) data.Waves.push_back({w});
        std::vector<game::Wave> waves;
        // A Mission takes its waves separately from its data, so both are built from the same
        // enemies.
        for (const auto& w : data.Waves) waves.emplace_back(w.Enemies);
        game::Mission mission(data, waves);
        // The same panel is filled again for each case. That makes the second case useful: a
        // mission without enemies must clear what the goblins left in the slots.
        panel->Set(mission);
        EXPECT_EQ(textOf(std::string(kUi) + "PanelMissionInfo/Info/Levels/Text"), c.levels);
        EXPECT_EQ(textOf(std::string(kUi) + "PanelMissionInfo/Info/Location/Text"), "Location: Desert");
        // What the panel should list: first occurrences in wave and drop-table order.
        std::vector<game::ItemDrop> expected;
        // Builds the expected list independently of the panel. An item already listed is skipped,
        // so the chance of its first listing stays, and the list stops growing once it is as long
        // as the row of slots.
        for (EnemyType e : mission.GetEnemies()) {
            for (const game::ItemDrop& d : game::Content::DropData->GetItems(e)) {
                bool listed = false;
                for (const auto& x : expected) listed = listed || x.ItemType == d.ItemType;
                if (!listed && expected.size() < panel->mItems.size()) expected.push_back(d);
            }
        }
        for (std::size_t i = 0; i < panel->mItems.size(); ++i) {
            const game::Item* slot = panel->mItems[i].get();
            if (i < expected.size()) {
                EXPECT_EQ(slot->Kind(), expected[i].ItemType) << "slot " << i;
                EXPECT_EQ(slot->DropChance, expected[i].DropChance) << "slot " << i;
            } else {
                EXPECT_TRUE(slot->IsEmpty()) << "slot " << i;
            }
        }
        // The goblin stands in the first wave, so its first drop fills slot 0. The chance shown
        // there must be the goblin's and not that of the kind listed later.
        if (c.name == "a shared drop") {
            const game::Item* shared = panel->mItems[0].get();
            EXPECT_EQ(shared->DropChance, goblin[0].DropChance);
            EXPECT_NE(shared->DropChance, laterChance);
        }
    }
}

TEST_F(WorldMapTest, FightHandsTheMissionOverSavesTheViewAndOpensItsBattleMap) {
    open();
    ASSERT_TRUE(input->tap(marker(0) + "/Button"));
    ASSERT_TRUE(tapUi("PanelMissionInfo/Fight"));
    // Hand-over uses the mission's index, 0 for the first one, not the number in its title. The
    // two waves and three enemies agree with what the panel shows for this mission.
    EXPECT_EQ(game::Fight::MissionID, 0);
    EXPECT_EQ(game::Fight::MissionWavesCount, 2);
    EXPECT_EQ(game::Fight::EnemyTypes.size(), 3u);
    const engine::SettingsStore& store = engine::SettingsStore::global();
    // The fallback -5 is never saved, so a missing key cannot pass for a stored value. Here 1
    // stands for the missions tab; a hunt stores 0.
    EXPECT_EQ(store.GetInt("SelectedMission", -5), 1);
    EXPECT_TRUE(store.HasKey("CameraX"));
    EXPECT_TRUE(store.HasKey("CameraZ"));
    eng->frames(70);  // the fade to black, then the load
    EXPECT_EQ(eng->scenes().active().name(), "FightMapForest");
}

// Everything a marker draws (its ring, number, lock, boss star and shadow) stays clear of every
// other marker and of the region names shown with it, at every moment of the markers' pulse.
TEST_F(WorldMapTest, NoMarkerCoversAnotherOrARegionName) {
    open();
    // The marker's drawn area: its own rectangle joined with every picture and text inside.
    auto drawn = [](const engine::GameObject& marker) {
        engine::ui::UiRect box = marker.getComponent<engine::ui::RectTransform>()->canvasRect();
        std::vector<engine::ui::RectTransform*> parts;
        marker.getComponentsInChildren(parts, false);
        for (const engine::ui::RectTransform* r : parts) {
            // Transforms that carry neither picture nor text draw nothing and would only make the
            // box larger than what is seen.
            if (!r->getComponent<engine::ui::Image>() && !r->getComponent<engine::ui::Text>()) continue;
            const engine::ui::UiRect p = r->canvasRect();
            const float x = std::min(box.x, p.x), y = std::min(box.y, p.y);
            // Grows the box to hold both rectangles. A box at (0, 0) of 10 by 10 joined with a
            // part at (8, -2) of 6 by 6 gives (0, -2) with width 14 and height 12.
            box = {x, y, std::max(box.xMax(), p.xMax()) - x, std::max(box.yMax(), p.yMax()) - y};
        }
        return box;
    };
    auto meet = [](const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
        // The comparisons are strict, so rectangles that only share an edge do not meet: a box
        // ending at x 10 and one starting at x 10 pass.
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    auto checkLayer = [&](const std::string& layer) {
        std::vector<const engine::GameObject*> shown;
        const engine::GameObject* holder = find(layer);
        ASSERT_NE(holder, nullptr) << layer;
        // Collects the markers of the layer first and the region names after them, so that one
        // loop over pairs compares markers with each other and with the names.
        for (std::size_t i = 0; i < holder->childCount(); ++i) shown.push_back(holder->child(i));
        const engine::GameObject* labels = find("World/CanvasLabels");
        ASSERT_NE(labels, nullptr);
        for (std::size_t i = 0; i < labels->childCount(); ++i) shown.push_back(labels->child(i));
        // More entries than there are labels means that the layer had at least one marker; an
        // empty layer would otherwise pass without a single check.
        ASSERT_GT(shown.size(), labels->childCount());
        // A set, because the same pair can meet in many of the sampled frames and should be
        // reported once.
        std::set<std::string> crowded;
        // Takes 20 samples, four frames apart, since a marker may reach its neighbour only at the
        // widest point of the pulse.
        for (int frame = 0; frame < 80; frame += 4) {  // one whole pulse (1.2 s)
            eng->frames(4);
            std::vector<engine::ui::UiRect> boxes;
            for (const engine::GameObject* o : shown) boxes.push_back(drawn(*o));
            // Starting b at a + 1 compares each pair once and never a box with itself.
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    if (meet(boxes[a], boxes[b])) crowded.insert(shown[a]->name() + " and " + shown[b]->name());
        }
        for (const std::string& pair : crowded) ADD_FAILURE() << pair << " cover each other";
    };
    // The next mission's marker is the one that pulses: each in turn, the won ones before it
    // showing their number, the locked ones after it their lock.
    for (int next = 0; next < static_cast<int>(game::Mission::Missions.size()); ++next) {
        SCOPED_TRACE("next mission " + std::to_string(next + 1));
        // The scene opened at the top of the test already serves the first mission. Each later
        // round needs a new scene, with the counter set before it loads.
        if (next > 0) {
            input.reset();
            eng.reset();
            game::Player::Instance().Mission = next;
            open();
        }
        checkLayer("World/CanvasWorldMissions/Missions");
    }
    // Uses the scene left by the last round; the hunting layer does not need a round for each
    // mission.
    showHunting();
    checkLayer("World/CanvasHunting");
}

// ---- hunting --------------------------------------------------------------------------------

TEST_F(WorldMapTest, HuntingMarkersAreGreenOnlyWithTheirLicence) {
    // Given before the scene opens, so that the markers show these licences from the start.
    game::Player::Instance().License = {game::LicenseType::PlagueHunter, game::LicenseType::SkeletonHunter};
    open();
    showHunting();
    EXPECT_EQ(spriteOf(hunt("Plague")), "CircleGreen");
    EXPECT_EQ(spriteOf(hunt("Skeleton")), "CircleGreen");
    EXPECT_EQ(spriteOf(hunt("Goblin")), "CircleRed");
    EXPECT_EQ(spriteOf(hunt("Death")), "CircleRed");
    // The dragons keep their own frame.
    EXPECT_EQ(spriteOf(hunt("DragonFire")), "Circle");
    // The first marker is the lesson's hunt, which a new player may start at once.
    EXPECT_EQ(find("World/CanvasHunting")->child(0)->getComponent<game::HuntingItem>()->Type, EnemyType::Plague);
    // With the licence held, the tap goes straight to the hunt's settings and skips the offer.
    ASSERT_TRUE(input->tap(hunt("Plague")));
    EXPECT_TRUE(shown(std::string(kUi) + "PanelHuntingSettings"));
    EXPECT_FALSE(shown(std::string(kUi) + "PanelLicenceBuy"));
}

TEST_F(WorldMapTest, TooLittleGoldForALicencePaysNothing) {
    // One coin short, the nearest amount that must still be refused.
    game::Player::Instance().Gold = 599;  // the goblins' licence costs 600
    open();
    showHunting();
    ASSERT_TRUE(input->tap(hunt("Goblin")));
    const std::string offer = std::string(kUi) + "PanelLicenceBuy/";
    ASSERT_TRUE(shown(offer));
    EXPECT_FALSE(shown(std::string(kUi) + "PanelHuntingSettings"));
    EXPECT_EQ(textOf(offer + "Info"), "You need a licence: Black Goblin Hunter which allow you to hunt here.");
    EXPECT_EQ(textOf(offer + "Gold/Count"), "600");
    EXPECT_EQ(textOf(offer + "Buy/Text"), "Buy");
    EXPECT_FALSE(find(offer + "Buy")->getComponent<engine::ui::Button>()->isInteractable());
    // The price and the button both show that the gold is short: the button's text takes the
    // disabled colour and the price must differ from the normal one.
    EXPECT_EQ(find(offer + "Buy/Text")->getComponent<engine::ui::Text>()->color, game::ManagerUI::mDisableTextColor);
    EXPECT_NE(find(offer + "Gold/Count")->getComponent<engine::ui::Text>()->color, game::ManagerUI::mNormalTextColor);
    // A tap on the Buy it cannot use asks nothing and says why; the offer stays.
    ASSERT_TRUE(input->tap(offer + "Buy"));
    EXPECT_FALSE(shown(std::string(kUi) + "PanelQuestion"));
    EXPECT_TRUE(shown(offer));
    ASSERT_TRUE(shown(std::string(kUi) + "PanelInfo"));
    EXPECT_EQ(textOf(std::string(kUi) + "PanelInfo/Info"), "You do not have enough gold.");
    ASSERT_TRUE(tapUi("PanelInfo/Ok"));
    EXPECT_EQ(game::Player::Instance().Gold, 599);

    // Gold that goes while the question is open: yes pays nothing and says why.
    game::Player::Instance().Gold = 600;
    auto* panel = game::ManagerUI::GetPanel<game::PanelLicenceBuy>();
    // Filling the offer again with 600 gold at hand makes Buy usable, so the next tap reaches the
    // question.
    panel->Set(*find(hunt("Goblin"))->getComponent<game::HuntingItem>());
    ASSERT_TRUE(input->tap(offer + "Buy"));
    ASSERT_TRUE(shown(std::string(kUi) + "PanelQuestion"));
    // Taken away between the question and the answer. The check made when Buy was tapped is out of
    // date by now, so Yes has to look at the gold once more.
    game::Player::Instance().Gold = 599;
    ASSERT_TRUE(tapUi("PanelQuestion/Yes"));
    EXPECT_EQ(game::Player::Instance().Gold, 599);
    EXPECT_FALSE(game::Player::HasLicense(game::LicenseType::BlackGoblinHunter));
    EXPECT_TRUE(shown(std::string(kUi) + "PanelInfo"));
    EXPECT_EQ(textOf(std::string(kUi) + "PanelInfo/Info"), "You do not have enough gold.");
    EXPECT_EQ(spriteOf(hunt("Goblin")), "CircleRed");
    // Neither refusal may ask for a save, since nothing about the player has changed.
    EXPECT_EQ(saves, 0);
    // Runs the same two frames as the test of a successful purchase, so that a coin sound would
    // have had its chance to be recorded.
    eng->frames(2);
    EXPECT_EQ(coinsRung(), 0) << "nothing was paid";
}

// The offer names the licence in the player's language, not by its name in the code.
TEST_F(WorldMapTest, TheLicenceOfferNamesTheLicenceInThePlayersLanguage) {
    // The marker's name and the licence's name need not match: the Goblin marker asks for the
    // Black Goblin Hunter licence. The texts are therefore written out in full for each language.
    struct Case {
        game::Language::Type language;
        const char* marker;
        const char* info;
    } cases[] = {
        {game::Language::Type::EN, "Death", "You need a licence: Death Hunter which allow you to hunt here."},
        {game::Language::Type::PL, "SkeletonMage", "Potrzebujesz licencji: Łowca Demonów, aby tu polować."},
        {game::Language::Type::DE, "Skeleton", "Du brauchst eine Lizenz: Skelettjäger, um hier jagen zu dürfen."},
        {game::Language::Type::PL, "Goblin", "Potrzebujesz licencji: Łowca Czarnych Goblinów, aby tu polować."},
    };
    open();
    showHunting();
    auto* panel = game::ManagerUI::GetPanel<game::PanelLicenceBuy>();
    ASSERT_TRUE(panel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // Chosen before Set, which writes the offer's text in the language current at that moment.
        game::Language::Set(c.language);
        panel->Set(*find(hunt(c.marker))->getComponent<game::HuntingItem>());
        EXPECT_EQ(textOf(std::string(kUi) + "PanelLicenceBuy/Info"), c.info);
    }
    // The language is shared and SetUp does not restore it, while other tests compare English
    // texts.
    game::Language::Set(game::Language::Type::EN);
}

TEST_F(WorldMapTest, BuyingWithExactlyThePriceTurnsEveryMarkerOfTheLicenceGreen) {
    // Exactly the price: the purchase must go through and leave 0, so the comparison with the
    // price has to include equality.
    game::Player::Instance().Gold = 600;
    open();
    showHunting();
    ASSERT_TRUE(input->tap(hunt("BlackGoblin")));
    ASSERT_TRUE(tapUi("PanelLicenceBuy/Buy"));
    ASSERT_TRUE(shown(std::string(kUi) + "PanelQuestion"));
    EXPECT_EQ(textOf(std::string(kUi) + "PanelQuestion/Question"), "Do you really want this licence?");
    EXPECT_EQ(coinsRung(), 0) << "asking costs nothing";
    // Only this answer pays. The gold, the licence, both markers, the panels and the single save
    // request below all follow from it.
    ASSERT_TRUE(tapUi("PanelQuestion/Yes"));
    eng->frames(2);
    EXPECT_EQ(coinsRung(), 1) << "paying for the licence rings the coins like every payment";
    EXPECT_EQ(game::Player::Instance().Gold, 0);
    EXPECT_TRUE(game::Player::HasLicense(game::LicenseType::BlackGoblinHunter));
    EXPECT_EQ(spriteOf(hunt("BlackGoblin")), "CircleGreen");
    EXPECT_EQ(spriteOf(hunt("Goblin")), "CircleGreen");  // the same licence
    EXPECT_FALSE(shown(std::string(kUi) + "PanelLicenceBuy"));
    EXPECT_FALSE(shown(std::string(kUi) + "PanelQuestion"));
    EXPECT_EQ(saves, 1);
    // Tapped again, the marker prepares the hunt.
    ASSERT_TRUE(input->tap(hunt("Goblin")));
    EXPECT_TRUE(shown(std::string(kUi) + "PanelHuntingSettings"));
}

TEST_F(WorldMapTest, DragonsAreHuntedAloneAndOrdinaryHuntsCountAgainFromOne) {
    open();
    showHunting();
    const std::string settings = std::string(kUi) + "PanelHuntingSettings/";
    ASSERT_TRUE(input->tap(hunt("Plague")));
    // The selector starts at 1, so two taps give 3. This leaves a count behind that the later
    // visit must not show again.
    ASSERT_TRUE(tapUi("PanelHuntingSettings/CountSelector/Plus"));
    ASSERT_TRUE(tapUi("PanelHuntingSettings/CountSelector/Plus"));
    EXPECT_EQ(textOf(settings + "CountSelector/Count"), "3");
    ASSERT_TRUE(tapUi("PanelHuntingSettings/ButtonClose"));

    ASSERT_TRUE(input->tap(hunt("DragonIce")));
    ASSERT_TRUE(shown(settings));
    // A dragon is hunted alone, so there is no number to choose and the selector is hidden.
    EXPECT_FALSE(shown(settings + "CountSelector"));
    EXPECT_EQ(spriteOf(settings + "Enemy/Frame/Icon"), "DragonIce");
    ASSERT_TRUE(tapUi("PanelHuntingSettings/ButtonClose"));

    ASSERT_TRUE(input->tap(hunt("Plague")));
    // The panel is shared by all hunts, so an ordinary hunt has to bring back the selector that
    // the dragon hid and set the earlier 3 back to 1.
    EXPECT_TRUE(shown(settings + "CountSelector"));
    EXPECT_EQ(textOf(settings + "CountSelector/Count"), "1");
    ASSERT_TRUE(tapUi("PanelHuntingSettings/ButtonClose"));

    ASSERT_TRUE(input->tap(hunt("DragonIce")));
    ASSERT_TRUE(tapUi("PanelHuntingSettings/FightButton"));
    // -1 marks a hunt; missions count from 0, so the two cannot be confused.
    EXPECT_EQ(game::Fight::MissionID, -1);
    ASSERT_EQ(game::Fight::EnemyTypes.size(), 1u);
    EXPECT_EQ(game::Fight::EnemyTypes[0], EnemyType::DragonIce);
    eng->frames(70);
    EXPECT_EQ(eng->scenes().active().name(), "FightMapIceMap");
}

TEST(HuntingWaves, CountsSplitIntoWavesOfOneToThree) {
    std::vector<int> sizes;
    // Small counts stay in one wave whatever the random numbers are, so no seed is set here.
    for (int count : {1, 2}) {
        game::PanelHuntingSettings::SplitIntoWaves(count, sizes);
        EXPECT_EQ(sizes, std::vector<int>{count});
    }
    bool seen[3] = {};  // 3 gives [3], [1, 2] or [2, 1]
    // Each seed gives a repeatable split. One run shows only one of the three outcomes, so many
    // seeds are tried and all three must have turned up by the end.
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        engine::Random::seed(seed);
        game::PanelHuntingSettings::SplitIntoWaves(3, sizes);
        if (sizes == std::vector<int>{3}) seen[0] = true;
        else if (sizes == std::vector<int>{1, 2}) seen[1] = true;
        else if (sizes == std::vector<int>{2, 1}) seen[2] = true;
        else ADD_FAILURE() << "3 split into " << sizes.size() << " waves";
        // The vector still holds the split of 3 from above, so it must be replaced and not
        // extended: leftovers would make the sum 23 instead of 20.
        game::PanelHuntingSettings::SplitIntoWaves(20, sizes);
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), 20);
        for (int k : sizes) EXPECT_TRUE(k >= 1 && k <= 3) << k;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(WorldMapTest, AHuntOfTwentyFightsTwentyOfTheKindAsAHunt) {
    open();
    showHunting();
    ASSERT_TRUE(input->tap(hunt("Plague")));
    // From 1, 25 taps would reach 26. The selector must stop at 20, and the surplus taps must do
    // no harm.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(tapUi("PanelHuntingSettings/CountSelector/Plus"));
    EXPECT_EQ(textOf(std::string(kUi) + "PanelHuntingSettings/CountSelector/Count"), "20");
    ASSERT_TRUE(tapUi("PanelHuntingSettings/FightButton"));
    EXPECT_EQ(game::Fight::MissionID, -1);
    // The waves do not show here: the list holds each enemy of the hunt, so 20 entries of one kind
    // are expected however they are split.
    EXPECT_EQ(game::Fight::EnemyTypes, std::vector<EnemyType>(20, EnemyType::Plague));
    EXPECT_EQ(engine::SettingsStore::global().GetInt("SelectedMission", -5), 0);
}

// ---- the view -------------------------------------------------------------------------------

TEST_F(WorldMapTest, TheViewComesBackAfterAFight) {
    struct Case {
        const char* name;
        bool fromFight;
        int selected;
        bool missionsShown;
    };
    // The third case stores the hunting tab but does not come from a fight, so the missions tab
    // must be shown all the same.
    for (const Case c : {Case{"hunting tab, from a fight", true, 0, false}, Case{"missions tab, from a fight", true, 1, true},
                         Case{"hunting tab saved, from the village", false, 0, true}}) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore& store = engine::SettingsStore::global();
        store.SetInt("SelectedMission", c.selected);
        store.SetFloat("CameraX", 5.5f);
        store.SetFloat("CameraZ", 12.0f);
        store.Flush();
        // Set after SetUp has cleared it and before open(), because the map chooses its tab as it
        // loads.
        game::WorldReturn::FromFight = c.fromFight;
        open();
        EXPECT_EQ(shown("World/CanvasWorldMissions"), c.missionsShown);
        EXPECT_EQ(shown("MapPath"), c.missionsShown);
        EXPECT_EQ(shown("World/CanvasHunting"), !c.missionsShown);
        // The toggles are checked as well as the layers, so that the tab buttons cannot disagree
        // with the map shown.
        EXPECT_EQ(find(std::string(kUi) + "PanelWorldType/MapType/Missions")->getComponent<engine::ui::Toggle>()->isOn(),
                  c.missionsShown);
        EXPECT_EQ(find(std::string(kUi) + "PanelWorldType/MapType/Hunting")->getComponent<engine::ui::Toggle>()->isOn(),
                  !c.missionsShown);
        // The camera stands where it was left (within its bounds), at height 10 after a fight
        // and at the scene's own height otherwise, and stays there.
        const engine::Vec3 p = engine::Camera::main()->transform().position();
        EXPECT_FLOAT_EQ(p.x, 5.5f);
        EXPECT_FLOAT_EQ(p.z, 12.0f);
        EXPECT_FLOAT_EQ(p.y, 10.0f);
        // The controller keeps a target of its own. It must match the camera's place, or the
        // camera would not stay where it was put back.
        const engine::Vec3 to = game::CameraController::instance.get()->to;
        EXPECT_FLOAT_EQ(to.x, 5.5f);
        EXPECT_FLOAT_EQ(to.z, 12.0f);
        input.reset();
        eng.reset();
    }
}

TEST_F(WorldMapTest, BackSavesTheTabAndCameraAndReturnsToTheVillage) {
    open();
    showHunting();
    // Places the camera and the controller's target at the same point, so that the frame run next
    // has no distance left to cover.
    engine::Camera::main()->transform().setPosition({9.0f, 10.0f, 20.0f});
    game::CameraController::SetToPosition({9.0f, 10.0f, 20.0f});
    eng->frames(1);
    ASSERT_TRUE(tapUi("PanelWorldType/Back"));
    const engine::SettingsStore& store = engine::SettingsStore::global();
    // 0 is the hunting tab, which was open when Back was tapped; the fallbacks -5 and -99 would
    // reveal a key that was not written.
    EXPECT_EQ(store.GetInt("SelectedMission", -5), 0);
    EXPECT_NEAR(store.GetFloat("CameraX", -99), 9.0f, 0.01f);
    EXPECT_NEAR(store.GetFloat("CameraZ", -99), 20.0f, 0.01f);
    // As after starting a fight, the new scene is active only once these frames have run.
    eng->frames(70);
    EXPECT_EQ(eng->scenes().active().name(), "City");
}

}  // namespace
