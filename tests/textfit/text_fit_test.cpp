// Every label of the game, laid out with the game's own font (DejaVu Sans through SDL_ttf,
// as the window draws it) in English, Polish and German: the village, the world map and a
// fight are opened and each panel is shown with what the game writes into it (every goods
// card, recipe, skill, hero, inhabitant, question, message, mission, hunting ground and the
// fight's banner, loot and summary). A label fails when a word of it is cut across lines,
// when a line runs out of its box or its lines out of the box's height, or when a label on
// the screen is drawn smaller than the game's smallest body text.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/platform/TtfText.h"
#include "engine/scene/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameSetup.h"
#include "game/combat/Enemy.h"
#include "game/combat/HeroFight.h"
#include "game/core/EnumNames.h"
#include "game/combat/Fight.h"
#include "game/core/Content.h"
#include "game/core/GameEventManager.h"
#include "game/core/Mission.h"
#include "game/core/SkillData.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/services/Audio.h"
#include "game/services/GameTables.h"
#include "game/tutorial/PanelTutorial.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/WarningText.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelRecipePreview.h"
#include "game/village/goods/PanelWarehouse.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/village/recruitment/PanelCharacterBuy.h"
#include "game/village/recruitment/PanelChoose.h"
#include "game/village/recruitment/PanelRecruit.h"
#include "game/village/recruitment/PanelSkills.h"
#include "game/village/recruitment/PanelStatistics.h"
#include "game/village/shop/PanelBuy.h"
#include "game/world/HuntingItem.h"
#include "game/world/PanelMissionInfo.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelEndMission.h"
#include "game/world/results/PanelLoot.h"
#include "game/world/results/PanelMissionFailed.h"
#include "tests/support/LessonOver.h"

namespace {

using game::Language;
using game::ManagerUI;
using game::TranslateState;

// The smallest size (canvas units, pixels at 1280x720) a label on the screen is drawn at.
constexpr float kSmallestBodyText = 18;

// Builds the path from the root down by putting each parent's name in front, giving the same
// slash-separated form that find takes, such as "CanvasInterface/PanelInventory/Items". Both the
// failure line and the key that drops repeats use it.
std::string pathOf(const engine::GameObject& o) {
    std::string p = o.name();
    for (const engine::GameObject* a = o.parent(); a; a = a->parent()) p = a->name() + "/" + p;
    return p;
}

// A label with no canvas above it counts as being on the screen, so the smallest-size rule applies
// to it as well.
bool onWorldCanvas(engine::ui::Text& t) {
    const engine::ui::Canvas* c = t.rect().canvas();
    return c && c->isWorldSpace();
}

// Runs each test once per language. The checks collect misfits instead of failing on the spot, and
// TearDown turns the collected list into one failure, so a single run shows all the labels that
// need work rather than just the first.
class TextFit : public ::testing::TestWithParam<Language::Type> {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        game::GameEventManager::Reset();
        // Player, team, goods and event listeners are shared by the whole process, so each test
        // puts them back to a fresh state before it builds its own engine. The language goes in
        // after the player is replaced, since the replacement would wipe it.
        game::Player::Instance() = game::Player{};
        game::Player::Instance().LanguageType = GetParam();
        game::Team::Instance() = game::Team{};
        game::Goods::Instance().Reset();
        testing_support::StartWithTheLessonOver(engine::DataFolder::data());
        // The language the village has set before the world map or a fight is entered.
        Language::Set(GetParam());
        eng = std::make_unique<engine::Engine>();
        // Labels are measured through this service, so it has to be in place before a scene is
        // opened; the fit results are only meaningful for the font registered here.
        eng->setService<engine::ui::TextMetrics>(std::make_unique<engine::TtfFonts>());
        input = std::make_unique<engine::ScriptedInput>();
        game::InitGameTables();
        game::Audio::Create();
    }
    // Also runs when a fatal assertion has ended the test body early, so misfits found up to that
    // point are still reported. The input goes before the engine it was created after, and the
    // shared state the tests changed, such as the bought heroes and the fight's waves, is cleared
    // for the next test.
    void TearDown() override {
        input.reset();
        eng.reset();
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Team::Instance() = game::Team{};
        game::Fight::Set({}, 0);
        for (const auto& hero : game::Hero::HeroesList) hero->Bought = false;
        std::ostringstream all;
        for (const std::string& f : failures_) all << "\n  " << f;
        EXPECT_TRUE(failures_.empty()) << failures_.size() << " labels do not fit:" << all.str();
    }

    void open(const char* scene) {
        ASSERT_TRUE(eng->scenes().loadNow(scene));
        // Announces loaded data by hand, so that whatever listens for the event fills in the scene
        // before the frames below run.
        game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
        eng->frames(65);  // the opening fade
        // As the player picks it on the language panel.
        game::Player::Instance().LanguageType = GetParam();
        Language::Set(GetParam());
    }

    // Lets the interface lay itself out, then checks every label drawn now.
    void check(const std::string& what) {
        eng->frames(2);
        // Walks the whole active scene from its roots, not just the panel named in `what`. That
        // text only says what was being shown when a misfit was first met.
        for (std::size_t i = 0; i < eng->scenes().active().rootCount(); ++i) walk(eng->scenes().active().root(i), what);
    }

    template <class T>
    static T& panel() {
        T* p = ManagerUI::GetPanel<T>();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    engine::GameObject* find(const std::string& path) { return eng->scenes().find(path); }
    // Closes what is open, as the player would with its close control.
    static void closeAll() {
        while (game::Panel* open = ManagerUI::TopmostClosablePanel()) open->Hide();
    }

    // Every panel of the scene shown by itself with what it holds when opened.
    void everyPanel(const std::string& scene) {
        // Works on a copy of the list, so a panel that registers or leaves while another is being
        // shown cannot upset the loop. Entries whose panel is gone come back null and are skipped.
        const auto panels = ManagerUI::mPanels;
        for (const auto& h : panels) {
            game::Panel* p = h.get();
            // A panel that is already shown is left alone: each check walks the whole scene and so
            // covers it anyway, and hiding it here would change the state the scene opened with.
            if (!p || p->IsShown()) continue;
            p->ShowSilent();
            check(scene + " " + p->gameObject().name());
            p->HideSilent();
        }
        check(scene);
    }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;

private:
    // Goes depth first and stops at an inactive object, leaving out everything below it. Labels
    // that are disabled, empty or fully transparent are not measured, but their children are still
    // visited.
    void walk(engine::GameObject& o, const std::string& what) {
        if (!o.activeSelf()) return;
        auto* t = o.getComponent<engine::ui::Text>();
        if (t && t->enabled() && !t->text().empty() && t->color.a > 0) {
            const engine::ui::Text::Fit f = t->fit();
            // The 0.01 absorbs rounding in the fitted size: 17.995 passes as 18, while 17.98 is
            // reported. Labels on a world-space canvas are excused from this limit, since their
            // units are not screen pixels, but they must still fit their boxes.
            const bool tooSmall = !onWorldCanvas(*t) && f.fontSize < kSmallestBodyText - 0.01f;
            if (!f.fits() || tooSmall) {
                std::ostringstream line;
                line << what << ": " << pathOf(o) << " \"" << t->text() << "\" at " << f.fontSize;
                if (f.cutsWord) line << ", a word cut";
                if (f.tooWide) line << ", wider than its box";
                if (f.tooTall) line << ", " << f.lines << " lines taller than its box";
                if (tooSmall) line << ", smaller than " << kSmallestBodyText;
                // The same label failing the same way is told once.
                if (seen_.insert(pathOf(o) + "|" + t->text()).second) failures_.push_back(line.str());
            }
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i), what);
    }

    std::vector<std::string> failures_;
    // Holds path and text joined by a bar. A label seen again with the same text is dropped, even
    // under another `what`, while the same label with a different text gets its own entry.
    std::set<std::string> seen_;
};

TEST_P(TextFit, TheVillage) {
    // Heroes and gold are set before the scene opens, so its panels are first built with every
    // hero owned and plenty of money.
    for (const auto& hero : game::Hero::HeroesList) hero->Bought = true;
    game::Player::Instance().Gold = 100000;
    open("City");
    everyPanel("City");

    // The crafts at their highest, the warehouse.
    game::Player::Instance().Farming = game::Player::Instance().Alchemy = game::Player::Instance().Crafting = 100;
    // Shown a second time because everyPanel drew it before the crafts were raised to 100.
    panel<game::PanelStatistics>().Show();
    check("statistics");
    panel<game::PanelStatistics>().HideSilent();
    panel<game::PanelWarehouse>().Show();
    check("warehouse");
    panel<game::PanelWarehouse>().Hide();

    // Goods, recipe and skill cards, opened beside the first inventory slot.
    auto& inventory = panel<game::PanelInventory>();
    // The inventory stays open until all the cards are done, because its first slot is the anchor
    // each card is set against. It is therefore walked again with every card, and the record of
    // seen labels keeps its misfits from repeating.
    inventory.Show();
    auto& slot = *find("CanvasInterface/PanelInventory/Items")->child(0)->getComponent<engine::ui::RectTransform>();
    auto& card = panel<game::PanelPreview>();
    auto& recipeCard = panel<game::PanelRecipePreview>();
    for (const game::ItemData* record : game::Content::ItemData) {
        const std::string name = game::EnumName(record->Type);
        // The recipe card comes on top of the ordinary ones, not in place of them: a record with a
        // combination is checked three times, once as a recipe and twice as a card, and any other
        // record twice.
        if (game::Content::GetCombinationItem(record->Type)) {
            recipeCard.Set(slot, *record, true);
            recipeCard.Show();
            check("recipe card " + name);
            recipeCard.HideSilent();
        }
        for (bool buy : {true, false}) {
            card.Set(slot, *record, buy, false, record->Stackable ? 20 : 1);
            card.Show();
            check("card " + name);
            card.HideSilent();
        }
    }
    // Each skill is shown in both forms of the card, the full one and the one cut down to name and
    // use, as their texts differ in length.
    for (const auto& hero : game::Hero::HeroesList)
        for (auto& skill : hero->Skill)
            for (bool nameAndUseOnly : {false, true}) {
                card.Set(slot, *skill, true, nameAndUseOnly);
                card.Show();
                check("skill card " + std::string(game::EnumName(skill->State())));
                card.HideSilent();
            }
    inventory.HideSilent();

    // Every hero in the heroes list, his recruitment, choice, skills and equipment panels.
    auto& heroes = panel<game::PanelCharacterBuy>();
    heroes.Show();
    check("heroes");
    // One index serves both lists, so the panel's items must stand in the same order as HeroesList
    // and be at least as many.
    for (std::size_t i = 0; i < game::Hero::HeroesList.size(); ++i) {
        game::Hero* hero = game::Hero::HeroesList[i].get();
        const std::string name = game::EnumName(hero->mData->mType);
        auto& recruit = panel<game::PanelRecruit>();
        recruit.Set(hero, heroes.mItem[i].get());
        recruit.Show();
        check("recruit " + name);
        recruit.HideSilent();
        auto& choose = panel<game::PanelChoose>();
        choose.Set(hero);
        choose.Show();
        check("choice " + name);
        choose.HideSilent();
        auto& skills = panel<game::PanelSkills>();
        skills.Set(hero);
        skills.Show();
        check("skills " + name);
        skills.Hide();
        auto& equipment = panel<game::PanelEquipment>();
        equipment.Set(hero);
        equipment.Show();
        check("equipment " + name);
        equipment.HideSilent();
    }
    heroes.HideSilent();

    // The shops' lists.
    auto& shop = panel<game::PanelBuy>();
    // One panel serves all four lists, so Set has to come before Show each time to replace the
    // previous shop's goods.
    for (const auto* list : {&game::Content::ShopItems, &game::Content::ShopAlchemy, &game::Content::ShopFarming,
                             &game::Content::ShopCrafting}) {
        shop.Set(*list);
        shop.Show();
        check("shop");
        shop.Hide();
    }

    // What each inhabitant says.
    closeAll();
    for (const char* dwarf : {"Character1", "Character2", "Character3", "Character5", "Character6"}) {
        ASSERT_TRUE(input->tap(std::string("Inhabitants/") + dwarf + "/Canvas/Button")) << dwarf;
        auto& dialogue = panel<game::PanelDialogue>();
        ASSERT_TRUE(dialogue.IsShown()) << dwarf;
        // Waits for the typing to end, since a half-written text could fit where the whole one
        // does not. The limit of 900 frames keeps a dialogue that never finishes from hanging the
        // test.
        for (int i = 0; i < 900 && dialogue.IsTyping(); ++i) eng->frames(1);
        check(std::string("dialogue ") + dwarf);
        dialogue.onNo();
        // Gives the answered dialogue time to go away before the next inhabitant is tapped.
        eng->frames(30);
    }

    // Every text of the lesson in its window.
    game::PanelTutorial& lesson = *game::PanelTutorial::Find();
    // Steps through the enum by number, so the range may take in values that are not lesson texts.
    // Those whose name does not start with T, or that have no text in the current language, are
    // passed over.
    for (int key = static_cast<int>(TranslateState::T1); key <= static_cast<int>(TranslateState::T35); ++key) {
        const auto state = static_cast<TranslateState>(key);
        if (!game::EnumName(state).starts_with('T') || !Language::Has(state)) continue;
        lesson.Show();
        lesson.SetContentWindowActive(true);
        lesson.SetText(Language::GetString(state));
        // Turns the pop's length into frames at 60 a second and lets it finish before measuring.
        // The cast drops any fraction, which the two extra frames make up for: 0.33 seconds would
        // give 19 + 2 = 21 frames.
        eng->frames(static_cast<int>(game::PanelTutorial::PopSeconds * 60) + 2);
        check("lesson " + game::EnumName(state));
        lesson.Hide();
    }

    // The questions, messages and warnings the village asks and tells.
    const std::string longestName = [] {
        std::string longest;
        for (const game::ItemData* r : game::Content::ItemData) {
            const std::string n = Language::GetString(r->Name);
            // Compares lengths in bytes of the names in the language under test, so the pick can
            // differ between languages; of equal lengths the first is kept. The name goes into the
            // buying question below to make it as long as the goods allow.
            if (n.size() > longest.size()) longest = n;
        }
        return longest;
    }();
    auto& question = panel<game::PanelQuestion>();
    for (const std::string& q : {Language::GetString(TranslateState::ExitGameQuestion), Language::GetString(TranslateState::AdQuestion),
                                 Language::GetString(TranslateState::SellAllQuestion),
                                 Language::GetString(TranslateState::RecruitQuestion),
                                 Language::GetString(TranslateState::CharacterNeed),
                                 Language::GetString(TranslateState::QuestionBuy, longestName)}) {
        // The question is only shown and hidden, never answered, so an empty action is enough.
        question.Set(q, [] {}, {}, nullptr);
        question.Show();
        check("question");
        question.Hide();
    }
    for (TranslateState message : {TranslateState::InventoryIsFull, TranslateState::TooLowLevel,
                                   TranslateState::InvalidItemClassGroup, TranslateState::InfoMaxUpgrade,
                                   TranslateState::NotEnoughGold, TranslateState::NotEnoughDiamonds,
                                   TranslateState::CreateCongrats}) {
        game::PanelInfo::ShowMessage(message);
        check(std::string("message ") + game::EnumName(message));
        panel<game::PanelInfo>().Hide();
    }
}

TEST_P(TextFit, TheWorldMap) {
    game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
    game::Hero::Get(game::HeroType::Falgrim)->Bought = true;
    // The count of missions is one past the last index: with ten missions, numbered 0 to 9, this
    // sets 10. It must be set before the map opens.
    game::Player::Instance().Mission = static_cast<int>(game::Mission::Missions.size());
    open("World");
    everyPanel("World");

    auto& card = panel<game::PanelMissionInfo>();
    for (const auto& mission : game::Mission::Missions) {
        card.Set(*mission);
        card.Show();
        // IDs start at 0 and the report counts from 1, so ID 0 reads as "mission 1".
        check("mission " + std::to_string(mission->ID + 1));
        card.Hide();
    }

    // Each hunting ground without its licence (the licence to buy), then with every licence.
    std::vector<game::HuntingItem*> grounds;
    find("World/CanvasHunting")->getComponentsInChildren(grounds, true);
    // With no grounds found, the loops below would check nothing and still pass.
    ASSERT_FALSE(grounds.empty());
    // The licences are cleared on both passes, so the first runs with none and the second with
    // exactly the values 0 to 4. A licence type added with a higher value needs the bound of 5
    // raised.
    for (bool licensed : {false, true}) {
        game::Player::Instance().License.clear();
        if (licensed)
            for (int l = 0; l < 5; ++l) game::Player::Instance().License.push_back(static_cast<game::LicenseType>(l));
        for (game::HuntingItem* ground : grounds) {
            ground->onClick();
            check(std::string(licensed ? "hunt " : "licence ") + game::EnumName(ground->Type));
            closeAll();
        }
    }
    auto& question = panel<game::PanelQuestion>();
    question.Set(Language::GetString(TranslateState::QuestionLicenceBuy, TranslateState::LicenseBlackGoblinHunter), [] {}, {}, nullptr);
    question.Show();
    check("licence question");
}

TEST_P(TextFit, AFight) {
    game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
    game::Hero::Get(game::HeroType::Falgrim)->Bought = true;
    game::Mission& first = *game::Mission::GetMission(0);
    // The waves and the mission's ID are handed over before the scene opens, so that the fight
    // starts with them; TearDown empties them again.
    game::Fight::Set(first.Waves, first.ID);
    open("FightMapForest");
    everyPanel("fight");
    game::WarningText::ShowWarning(Language::GetString(TranslateState::WarningDistance));
    check("warning");

    // Won: the banner, the loot beside the inventory, the summary.
    game::Fight* fight = game::Fight::instance.get();
    ASSERT_NE(fight, nullptr);
    // Each round gives the wave 300 frames to arrive, then strikes every enemy with far more
    // damage than a first-mission enemy should survive. Ten rounds are the limit, which is why the
    // fight is asserted finished afterwards.
    for (int wave = 0; wave < 10 && !fight->IsFinished(); ++wave) {
        eng->frames(300);
        // Loops over a copy, because a killed enemy may leave the fight's own list during the
        // loop. Handles whose enemy is already gone are skipped.
        for (const auto& h : std::vector(fight->mEnemies))
            if (game::Enemy* e = h.get()) e->SetDamage(100000, *fight->mHero.front().get(), false);
    }
    ASSERT_TRUE(fight->IsFinished());
    // From here the waits follow the game's own timing. The banner must be up 125 frames after the
    // win is seen, and the loot after 50 + 2 + 120 more, the 2 being the frames check runs itself:
    // 297 in all, just under five seconds at 60 a second.
    eng->frames(125);
    ASSERT_TRUE(panel<game::PanelBeforeEnd>().IsShown());
    eng->frames(50);  // the banner's words at their full size
    check("victory banner");
    eng->frames(120);
    ASSERT_TRUE(panel<game::PanelLoot>().IsShown());
    check("loot");
    // The loot is taken and the inventory closed before the summary is looked for, as a player
    // would do it; the summary must then be up within five frames.
    panel<game::PanelLoot>().GetAll();
    game::PanelInventory::Find()->Hide();
    eng->frames(5);
    ASSERT_TRUE(panel<game::PanelEndMission>().IsShown());
    eng->frames(150);
    check("summary");
}

// Three languages by three tests make nine, with names such as
// "Languages/TextFit.TheVillage/Polish".
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values(Language::Type::EN, Language::Type::PL, Language::Type::DE),
                         [](const auto& param) {
                             switch (param.param) {
                                 case Language::Type::PL: return std::string("Polish");
                                 case Language::Type::DE: return std::string("German");
                                 // English is the fallback, so a language added to the values
                                 // above needs its own case here; otherwise two instances would
                                 // share the name "English", and GoogleTest requires the names to
                                 // be unique.
                                 default: return std::string("English");
                             }
                         });

}  // namespace
