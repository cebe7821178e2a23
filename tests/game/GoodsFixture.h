// A small interface with every kind of goods slot, on the game's real item table and slot
// template: an inventory of four slots, the warehouse and the equipment panel of the game,
// a station panel with a recipe slot and two one-unit ingredient slots, a shop's sell area,
// and the message box, question, cards and drag icon. The warrior is the active hero.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/core/HeroData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/Item.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelWarehouse.h"
#include "game/village/goods/SellList.h"
#include "tests/game/GameTestSupport.h"

namespace gametest {

// Builds a small goods interface from a JSON scene description and gives tests short handles on
// its slots. SetUp resets the shared game state, starts the engine, fills the tables, instantiates
// this tree, runs a frame and then keeps pointers to the panels. A test fills slots with put or
// drives them through input, then checks the outcome with totals and slotsSound, which both walk
// allSlots. The object names in the tree are part of the contract, since the fixture finds the
// sell list, the station slots and the message box by path.
inline const char* kGoodsInterface = R"({"name":"CanvasInterface",
 "components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"ManagerUI"}],
 "children":[
  {"template":"UI/BlackScreen"},
  {"template":"UI/PanelWarehouse"},
  {"template":"UI/PanelEquipment"},
  {"name":"PanelInventory","components":[{"type":"RectTransform","size":[360,200]},{"type":"Image"},{"type":"PanelInventory"}],
   "children":[{"name":"Title","children":[{"name":"Text","components":[{"type":"RectTransform"},{"type":"Text"}]}]},
    {"name":"Items","components":[{"type":"RectTransform","size":[340,80]},{"type":"HorizontalLayoutGroup","spacing":4}],
     "children":[{"template":"UI/Item","name":"Slot0"},{"template":"UI/Item","name":"Slot1"},
                 {"template":"UI/Item","name":"Slot2"},{"template":"UI/Item","name":"Slot3"}]}]},
  {"name":"Station","components":[{"type":"RectTransform","size":[300,120],"position":[0,200]},{"type":"Image"},{"type":"PanelGDPR"}],
   "children":[
    {"template":"UI/Item","name":"Recipe","components":[{"type":"RectTransform","position":[-100,0]},{"type":"Item","Slot":"AlchemyRecipe","DropOnlyOne":true}]},
    {"template":"UI/Item","name":"Ingredient0","components":[{"type":"RectTransform","position":[0,0]},{"type":"Item","Slot":"Alchemy","DropOnlyOne":true}]},
    {"template":"UI/Item","name":"Ingredient1","components":[{"type":"RectTransform","position":[100,0]},{"type":"Item","Slot":"Alchemy","DropOnlyOne":true}]}]},
  {"name":"Shop","components":[{"type":"RectTransform","size":[300,200],"position":[0,-200]},{"type":"Image"},{"type":"PanelGDPR"}],
   "children":[{"name":"SellTab","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
    {"name":"ScrollView","components":[{"type":"RectTransform","anchor":"stretch"}],"children":[
     {"name":"SellViewport","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image"},{"type":"SellList"}],
      "children":[{"name":"Content","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"GridLayoutGroup","cellSize":[76,76]}]}]}]}]}]},
  {"template":"UI/PanelPreview"},
  {"template":"UI/PanelRecipePreview"},
  {"template":"UI/PanelInfo"},
  {"template":"UI/PanelQuestion"},
  {"template":"UI/PanelDrag"}
 ]})";

// The hero, team, player and panel statics outlive a single test, so SetUp and TearDown both put
// shared state back; a new static that the goods code depends on needs the same care.
class GoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        game::Player::Instance() = game::Player{};
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        // Static, so a selection made by an earlier test would otherwise carry over into this one.
        game::PanelInventory::SelectedIndex = -1;
        game::PanelPreview::OpenBuyCount = nullptr;  // the shop's dialog belongs to the village
        eng = makeEngine({});
        // makeEngine has already opened an empty scene named "Test", so another is opened only
        // when a derived class overrides SceneName. Wrapping the name in std::string compares the
        // characters instead of the pointers.
        if (std::string(SceneName()) != "Test") eng->scenes().openEmpty(SceneName());
        game::Content::Init();
        // Goes before HeroData, whose rows point into the skill table.
        game::SkillData::Init();
        game::HeroData::Init();
        game::Skills::Init();
        game::Hero::Init();
        game::Language::Set(game::Language::Type::EN);
        warrior = game::Hero::Get(game::HeroType::Falgrim);
        ResetHero(*warrior, 10);
        game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
        // Has to follow makeEngine, which resets the goods and would undo the resize. The four
        // matches Slot0 to Slot3 in the tree and the size asserted below.
        game::Goods::Instance().Inventory.Resize(4);  // the small inventory of the interface below
        root = &engine::Templates::fromDescription(engine::Json::parse(kGoodsInterface));
        input = std::make_unique<engine::ScriptedInput>();
        // The new tree gets one frame before its panels are looked up.
        eng->frames(1);
        inventory = game::ManagerUI::GetPanel<game::PanelInventory>();
        warehouse = game::ManagerUI::GetPanel<game::PanelWarehouse>();
        equipment = game::ManagerUI::GetPanel<game::PanelEquipment>();
        info = game::ManagerUI::GetPanel<game::PanelInfo>();
        sellList = root->find("Shop/SellTab/ScrollView/SellViewport")->getComponent<game::SellList>();
        // Checked before the sizes below, which read through these pointers. A fatal failure here
        // leaves SetUp at once and skips the test body, but TearDown still runs.
        ASSERT_TRUE(inventory && warehouse && equipment && info && sellList);
        ASSERT_EQ(inventory->mItems.size(), 4u);
        ASSERT_EQ(equipment->_items.size(), 10u);
        equipment->Set(warrior);
    }
    void TearDown() override {
        // The reverse of the order of creation: the input goes while the engine it drives still
        // exists.
        input.reset();
        eng.reset();
        engine::Time::setTimeScale(1);  // an inventory left open outside the village pauses
        // The hero record is not owned by the engine, so it can still be reset here; without this,
        // level 10 and any worn goods would reach later tests.
        ResetHero(*warrior, 1);
        game::Team::Instance().ActiveHero = game::HeroType::None;
        game::Player::Instance() = game::Player{};
    }
    // The scene the interface stands in; "City" for the village's own behaviour.
    virtual const char* SceneName() const { return "Test"; }

    static void ResetHero(game::Hero& h, int level) {
        h.Level = level;
        h.Experience = 0;
        // assign sets both the length and the contents, so whatever was worn before is replaced by
        // EquipmentSlots empty places.
        h.Equipment.assign(game::Hero::EquipmentSlots, game::ItemType::None);
    }

    static const game::ItemData* record(game::ItemType kind) { return game::Content::GetItemData(kind); }
    // Fills a slot directly, with no drag or tap, to set up the starting position of a test.
    static void put(game::Item& slot, game::ItemType kind, int count) { slot.Set(record(kind), count); }

    // The index is not checked; SetUp asserts four slots, so 0 to 3 are valid.
    game::Item& inv(int i) { return *inventory->mItems[static_cast<std::size_t>(i)].get(); }
    game::Item& ware(int i) { return *warehouse->mItems[static_cast<std::size_t>(i)].get(); }
    // The panel must have a slot of this type, because the result is dereferenced unchecked.
    game::Item& equip(game::SlotType type) { return *equipment->GetItemBySlotType(type); }
    // Takes "Recipe", "Ingredient0" or "Ingredient1"; another name would dereference a null
    // object.
    game::Item& station(const std::string& name) { return *root->find("Station/" + name)->getComponent<game::Item>(); }
    engine::GameObject& sellArea() { return sellList->gameObject(); }

    // Every slot of the fixture: inventory, warehouse, equipment, station, sell list.
    std::vector<game::Item*> allSlots() {
        std::vector<game::Item*> out;
        for (auto& h : inventory->mItems) out.push_back(h.get());
        for (auto& h : warehouse->mItems) out.push_back(h.get());
        for (auto& h : equipment->_items) out.push_back(h.get());
        for (const char* s : {"Recipe", "Ingredient0", "Ingredient1"}) out.push_back(&station(s));
        // The sell list is asked again on each call, so gather the slots anew after a step that
        // changes it.
        for (game::Item* i : sellList->Items()) out.push_back(i);
        return out;
    }
    // Units of each kind the player owns, over every slot.
    std::map<game::ItemType, int> totals() {
        std::map<game::ItemType, int> t;
        // Empty slots are skipped because they carry a count of 1, which would add units nobody
        // owns. With 5 of a kind in the inventory and 3 in the warehouse the entry is 8; a kind
        // with no units has no entry, so maps taken before and after a move can be compared whole.
        for (game::Item* s : allSlots())
            if (!s->IsEmpty()) t[s->Kind()] += s->Count;
        return t;
    }
    // Counts within 1..20 (1 for kinds that do not stack and for one-unit slots), and
    // nothing in a typed slot that does not fit it.
    ::testing::AssertionResult slotsSound() {
        for (game::Item* s : allSlots()) {
            if (s->IsEmpty()) {
                // The resting count of an empty slot is 1, not 0, so a slot emptied with 7 still
                // in Count fails here.
                if (s->Count != 1) return ::testing::AssertionFailure() << s->gameObject().path() << " empty with count " << s->Count;
                continue;
            }
            if (s->Count < 1 || s->Count > game::Item::MaxStack)
                return ::testing::AssertionFailure() << s->gameObject().path() << " holds " << s->Count;
            // Stricter than the range above: 2 units of a stackable kind pass in the inventory but
            // fail in Ingredient0, which is DropOnlyOne.
            if ((!s->Data->Stackable || s->DropOnlyOne) && s->Count != 1)
                return ::testing::AssertionFailure() << s->gameObject().path() << " holds " << s->Count << " of a single-unit kind";
            // A slot of type None takes goods of any type; a typed one needs an exact match, so an
            // Alchemy item in the AlchemyRecipe slot fails.
            if (s->Slot != game::SlotType::None && s->Data->Slot != s->Slot)
                return ::testing::AssertionFailure() << s->gameObject().path() << " holds goods that do not fit it";
        }
        return ::testing::AssertionSuccess();
    }
    bool infoShows(game::TranslateState key) {
        engine::GameObject* box = root->find("PanelInfo");
        engine::GameObject* text = root->find("PanelInfo/Info");
        // The expected text is looked up in the current language, which SetUp sets to English. A
        // hidden box gives false even if its text still matches.
        return box && box->activeSelf() && text &&
               text->getComponent<engine::ui::Text>()->text() == game::Language::GetString(key);
    }
    // Calls the handler directly, so it works without a pointer tap on the button.
    void closeInfo() { info->onOk(); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
    // This and the panel pointers below are not owned: they point into the engine's scene and
    // dangle once TearDown has reset the engine.
    engine::GameObject* root = nullptr;
    game::PanelInventory* inventory = nullptr;
    game::PanelWarehouse* warehouse = nullptr;
    game::PanelEquipment* equipment = nullptr;
    game::PanelInfo* info = nullptr;
    game::SellList* sellList = nullptr;
    game::Hero* warrior = nullptr;
};

}  // namespace gametest
