// The player's goods with no interface at all: the store rules of a list (where added goods
// go, whether they fit, use locks), the move rules between slots, and the lengths and rules
// of the lists against the panels the content lays out for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/storage/TextFile.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/HeroData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/goods/Goods.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// These tests check the goods lists and the moves between them without any panel. Most are tables:
// each case fills lists from cells, makes one call and compares all filled slots with the expected
// ones, and the move and sale tables also compare the units of each kind before and after. Some
// tests use lists of their own, others the shared Goods instance, whose contents outlive a case
// and so have to be cleared or resized before the next. The last test reads the panel descriptions
// from the content and holds the lists' lengths and slot rules against them.
class GoodsModel : public ::testing::Test {
protected:
    void SetUp() override {
        eng = gametest::makeEngine({});
        Content::Init();
        SkillData::Init();
        HeroData::Init();
        Skills::Init();
        Hero::Init();
        warrior = Hero::Get(HeroType::Falgrim);
        // The move table depends on this level: at 5 the hero may wear LightNeck, while Falgrim8
        // is refused as too high.
        warrior->Level = 5;
        Team::Instance().ActiveHero = HeroType::Falgrim;
    }
    // The hero, the team and the goods are reached through shared instances, so what a test
    // changed there would otherwise be met by the next one.
    void TearDown() override {
        warrior->Level = 1;
        Team::Instance().ActiveHero = HeroType::None;
        Goods::Instance().Reset();
    }

    // Writes straight into the named slot, without the choice of slot that Add makes and without
    // the checks of a move. Tests can therefore set up states that a player could not drag
    // together.
    static void Put(GoodsList& list, std::size_t i, ItemType kind, int count) { list.Set(i, Content::GetItemData(kind), count); }

    std::unique_ptr<engine::Engine> eng;
    // Borrowed from Hero::Get in SetUp and not deleted here.
    Hero* warrior = nullptr;
};

// One slot's goods before or after a move: the list ("inv", "station", "worn"), its slot,
// the kind and the count.
struct Cell {
    // Has to be one of the keys of the test's map of lists: looking up another name there would
    // insert a null pointer, which is then dereferenced.
    const char* list;
    std::size_t slot;
    ItemType kind = ItemType::None;
    int count = 0;
};

struct MoveCase {
    const char* name;
    std::vector<Cell> before;  // the slots that hold goods; every other slot is empty
    Cell drag, over;           // only list and slot count
    MoveOutcome outcome;
    // The order of these cells is free, since the test sorts the expected lines before comparing.
    std::vector<Cell> after;   // every slot that holds goods afterwards
};

TEST_F(GoodsModel, MovesFollowTheSlotRulesAndKeepEveryUnit) {
    using enum ItemType;
    // A stack ends at 20. With 15 seeds dragged onto 12 there is room for 8, so the target becomes
    // 20, 7 stay behind and the outcome is PartlyMoved. With 20 already in the target there is no
    // room at all, and the same drag is Refused.
    const MoveCase cases[] = {
        {"equal stacks merge", {{"inv", 0, PumpkinSeeds, 5}, {"inv", 1, PumpkinSeeds, 10}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::Moved, {{"inv", 1, PumpkinSeeds, 15}}},
        {"a stack that fits back only in part", {{"inv", 0, PumpkinSeeds, 15}, {"inv", 1, PumpkinSeeds, 12}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::PartlyMoved, {{"inv", 0, PumpkinSeeds, 7}, {"inv", 1, PumpkinSeeds, 20}}},
        {"a full stack takes nothing", {{"inv", 0, PumpkinSeeds, 3}, {"inv", 1, PumpkinSeeds, 20}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::Refused, {{"inv", 0, PumpkinSeeds, 3}, {"inv", 1, PumpkinSeeds, 20}}},
        {"other goods of the same type swap", {{"inv", 0, PumpkinSeeds, 3}, {"inv", 1, CornSeeds, 4}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::Moved, {{"inv", 0, CornSeeds, 4}, {"inv", 1, PumpkinSeeds, 3}}},
        {"goods of another type are never exchanged", {{"inv", 0, PumpkinSeeds, 3}, {"inv", 1, Pumpkin, 4}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::Refused, {{"inv", 0, PumpkinSeeds, 3}, {"inv", 1, Pumpkin, 4}}},
        {"into an empty slot", {{"inv", 0, PumpkinSeeds, 3}}, {"inv", 0}, {"inv", 2}, MoveOutcome::Moved, {{"inv", 2, PumpkinSeeds, 3}}},
        {"a one-unit slot takes one unit", {{"inv", 0, Pumpkin, 4}}, {"inv", 0}, {"station", 0},
         MoveOutcome::Moved, {{"inv", 0, Pumpkin, 3}, {"station", 0, Pumpkin, 1}}},
        {"the last unit into a one-unit slot", {{"inv", 0, Pumpkin, 1}}, {"inv", 0}, {"station", 1},
         MoveOutcome::Moved, {{"station", 1, Pumpkin, 1}}},
        {"a one-unit slot takes only its type", {{"inv", 0, PumpkinSeeds, 4}}, {"inv", 0}, {"station", 0},
         MoveOutcome::Refused, {{"inv", 0, PumpkinSeeds, 4}}},
        {"a filled one-unit slot takes no more", {{"inv", 0, Pumpkin, 4}, {"station", 0, Pumpkin, 1}}, {"inv", 0}, {"station", 0},
         MoveOutcome::Refused, {{"inv", 0, Pumpkin, 4}, {"station", 0, Pumpkin, 1}}},
        {"a one-unit slot gives its unit back to the inventory's stack",
         {{"inv", 1, Pumpkin, 4}, {"station", 0, Pumpkin, 1}}, {"station", 0}, {"inv", 2},
         MoveOutcome::Moved, {{"inv", 1, Pumpkin, 5}}},
        {"not into a full inventory",
         {{"inv", 0, LightNeck, 1}, {"inv", 1, LightNeck, 1}, {"inv", 2, Pumpkin, 20}, {"station", 0, Pumpkin, 1}},
         {"station", 0}, {"inv", 2}, MoveOutcome::InventoryFull,
         {{"inv", 0, LightNeck, 1}, {"inv", 1, LightNeck, 1}, {"inv", 2, Pumpkin, 20}, {"station", 0, Pumpkin, 1}}},
        {"one-unit slot to one-unit slot", {{"station", 0, Pumpkin, 1}}, {"station", 0}, {"station", 1},
         MoveOutcome::Refused, {{"station", 0, Pumpkin, 1}}},
        {"worn by a hero of the level", {{"inv", 0, LightNeck, 1}}, {"inv", 0}, {"worn", 4}, MoveOutcome::Moved, {{"worn", 4, LightNeck, 1}}},
        {"not into another equipment slot", {{"inv", 0, LightNeck, 1}}, {"inv", 0}, {"worn", 0}, MoveOutcome::Refused, {{"inv", 0, LightNeck, 1}}},
        {"a level too high", {{"inv", 0, Falgrim8, 1}}, {"inv", 0}, {"worn", 1}, MoveOutcome::TooLowLevel, {{"inv", 0, Falgrim8, 1}}},
        {"another class's weapon", {{"inv", 0, Talven4, 1}}, {"inv", 0}, {"worn", 8}, MoveOutcome::WrongClass, {{"inv", 0, Talven4, 1}}},
        {"equipment goods swap only with their own type", {{"inv", 0, LightNeck, 1}, {"inv", 1, Falgrim8, 1}}, {"inv", 0}, {"inv", 1},
         MoveOutcome::Refused, {{"inv", 0, LightNeck, 1}, {"inv", 1, Falgrim8, 1}}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Only three slots, so that a short case can fill the inventory completely.
        GoodsList inventory(3);
        // Both station slots accept the Alchemy type and hold a single unit. A stack of 4 pumpkins
        // dropped there therefore splits into 3 left and 1 placed.
        GoodsList station(2, {SlotType::Alchemy, true});
        // The hero's own list is used because its slots carry the equipment rules: 1 is the chest,
        // 4 the neck and 8 the weapon. It is shared, so each case clears it first.
        GoodsList& worn = Goods::Instance().Equipment;
        worn.Clear();
        std::map<std::string, GoodsList*> lists{{"inv", &inventory}, {"station", &station}, {"worn", &worn}};
        for (const Cell& cell : c.before) Put(*lists[cell.list], cell.slot, cell.kind, cell.count);
        // Adds up the units of each kind over all three lists. Empty slots have to be skipped by
        // IsEmpty, because an emptied slot can still have a Count of 1.
        auto units = [&] {
            std::map<ItemType, int> total;
            for (const auto& [name, list] : lists)
                for (std::size_t i = 0; i < list->Size(); ++i)
                    if (!list->At(i).IsEmpty()) total[list->At(i).Kind()] += list->At(i).Count;
            return total;
        };
        const std::map<ItemType, int> before = units();

        // The inventory is passed besides the two places because a unit leaving a one-unit slot is
        // stored by the inventory's own adding rules. Dropped on the empty slot 2, the pumpkin
        // still joins the 4 in slot 1 and makes 5. The hero is needed for the level and class
        // checks.
        const MoveOutcome outcome = MoveGoods(GoodsPlace(*lists[c.drag.list], c.drag.slot),
                                              GoodsPlace(*lists[c.over.list], c.over.slot), inventory, warrior);
        EXPECT_EQ(outcome, c.outcome);
        std::vector<std::string> expected, seen;
        for (const Cell& cell : c.after)
            expected.push_back(std::string(cell.list) + "[" + std::to_string(cell.slot) + "] " + EnumName(cell.kind) + " x" +
                               std::to_string(cell.count));
        for (const auto& [name, list] : lists)
            for (std::size_t i = 0; i < list->Size(); ++i)
                if (const GoodsSlot& s = list->At(i); !s.IsEmpty())
                    seen.push_back(name + "[" + std::to_string(i) + "] " + EnumName(s.Kind()) + " x" + std::to_string(s.Count));
        // Only the expected lines need sorting. The seen ones already come in order, since the map
        // runs through its names alphabetically and the slot numbers rise and have one digit.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
        // Whatever the outcome, a move may neither create nor lose a unit, refused and partial
        // moves included.
        EXPECT_EQ(units(), before);
    }
}

struct AddCase {
    const char* name;
    std::vector<Cell> before;  // in the inventory of three slots
    ItemType kind;
    int count;
    bool fits;
    // Left empty for a case that does not fit, because the test stops there before calling Add.
    std::vector<Cell> after;   // after Add, when it fits
};

TEST_F(GoodsModel, AddedGoodsGoOntoTheFirstStackBelowTwentyThenIntoEmptySlots) {
    using enum ItemType;
    // The two cases about the room mark the exact limit. With 18 seeds in slot 0, a necklace in
    // slot 1 and slot 2 empty there is room for 2 + 20 = 22 seeds, so 22 fit and 23 do not. A
    // count of 0 is answered with false, not treated as something that trivially fits.
    const AddCase cases[] = {
        {"an empty list", {}, PumpkinSeeds, 25, true, {{"inv", 0, PumpkinSeeds, 20}, {"inv", 1, PumpkinSeeds, 5}}},
        {"onto the stack, then the first empty slot", {{"inv", 1, PumpkinSeeds, 18}}, PumpkinSeeds, 4, true,
         {{"inv", 0, PumpkinSeeds, 2}, {"inv", 1, PumpkinSeeds, 20}}},
        {"a kind that does not stack takes a slot a unit", {{"inv", 0, PumpkinSeeds, 18}}, LightNeck, 2, true,
         {{"inv", 0, PumpkinSeeds, 18}, {"inv", 1, LightNeck, 1}, {"inv", 2, LightNeck, 1}}},
        {"one unit more than the room", {{"inv", 0, PumpkinSeeds, 18}, {"inv", 1, LightNeck, 1}}, PumpkinSeeds, 23, false, {}},
        {"exactly the room", {{"inv", 0, PumpkinSeeds, 18}, {"inv", 1, LightNeck, 1}}, PumpkinSeeds, 22, true,
         {{"inv", 0, PumpkinSeeds, 20}, {"inv", 1, LightNeck, 1}, {"inv", 2, PumpkinSeeds, 20}}},
        {"nothing", {}, PumpkinSeeds, 0, false, {}},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsList inventory(3);
        for (const Cell& cell : c.before) Put(inventory, cell.slot, cell.kind, cell.count);
        EXPECT_EQ(inventory.CanAdd(c.kind, c.count), c.fits);
        // A request of one entry has to get the same answer from both room tests.
        EXPECT_EQ(inventory.CanAddAll({{c.kind, c.count}}), c.fits);
        if (!c.fits) continue;
        inventory.Add(c.kind, c.count);
        // The expected state is built as a second list, so that slots which should have stayed
        // empty are compared as well.
        GoodsList expected(3);
        for (const Cell& cell : c.after) Put(expected, cell.slot, cell.kind, cell.count);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(inventory.At(i).Kind(), expected.At(i).Kind()) << "slot " << i;
            EXPECT_EQ(inventory.At(i).Count, expected.At(i).Count) << "slot " << i;
        }
    }
}

// Each request alone finds the one empty slot, but together they compete for it. The necklace
// takes slot 1, and of 2 seeds only one fits onto the stack of 19. With a single seed the stack
// ends at exactly 20 and both fit.
TEST_F(GoodsModel, GoodsThatFitAloneMayNotFitTogether) {
    GoodsList inventory(2);
    Put(inventory, 0, ItemType::PumpkinSeeds, 19);
    EXPECT_TRUE(inventory.CanAdd(ItemType::LightNeck, 1));
    EXPECT_TRUE(inventory.CanAdd(ItemType::PumpkinSeeds, 2));
    EXPECT_FALSE(inventory.CanAddAll({{ItemType::LightNeck, 1}, {ItemType::PumpkinSeeds, 2}}));
    EXPECT_TRUE(inventory.CanAddAll({{ItemType::LightNeck, 1}, {ItemType::PumpkinSeeds, 1}}));
}

TEST_F(GoodsModel, TakingAUnitAndTheUseLocksGoByKind) {
    GoodsList inventory(3);
    Put(inventory, 0, ItemType::SmallHealthPotion, 1);
    Put(inventory, 2, ItemType::SmallHealthPotion, 4);
    inventory.RemoveOne(ItemType::SmallHealthPotion);
    EXPECT_TRUE(inventory.At(0).IsEmpty());
    // Taking the last unit leaves the count at 1, so emptiness has to be asked with IsEmpty and
    // never read from Count.
    EXPECT_EQ(inventory.At(0).Count, 1);
    EXPECT_EQ(inventory.CountOf(ItemType::SmallHealthPotion), 4);
    // Slot 0 no longer holds the potion, so nothing is taken, although slot 2 still has four.
    // RemoveOneAt does not search other slots as RemoveOne does.
    EXPECT_FALSE(inventory.RemoveOneAt(0, *Content::GetItemData(ItemType::SmallHealthPotion)));
    EXPECT_TRUE(inventory.RemoveOneAt(2, *Content::GetItemData(ItemType::SmallHealthPotion)));
    EXPECT_EQ(inventory.At(2).Count, 3);
    // Slots 0 and 1 are empty and slot 2 still holds potions, so two is the limit.
    EXPECT_TRUE(inventory.HasEmptySlots(2));
    EXPECT_FALSE(inventory.HasEmptySlots(3));

    inventory.LockUse(ItemType::SmallHealthPotion);
    // Locked a second time on purpose: locks are not counted, so the single unlock below has to
    // free the kind.
    inventory.LockUse(ItemType::SmallHealthPotion);
    EXPECT_TRUE(inventory.IsUseLocked(ItemType::SmallHealthPotion));
    EXPECT_FALSE(inventory.IsUseLocked(ItemType::LargeHealthPotion));
    inventory.UnlockUse(ItemType::SmallHealthPotion);
    EXPECT_FALSE(inventory.IsUseLocked(ItemType::SmallHealthPotion)) << "a kind locked twice is freed at once";
    inventory.LockUse(ItemType::LargeHealthPotion);
    // Clearing a list drops its use locks along with its goods.
    inventory.Clear();
    EXPECT_FALSE(inventory.IsUseLocked(ItemType::LargeHealthPotion));
}

// The goods waiting in the shop's sell list: a slot for each drop, never an empty one, and
// whatever fits going back into the inventory. Cells: "inv" (three slots) and "sale" (the sell
// list, in its order).
struct SaleCase {
    enum class Act { PutUp, DragOut, TakeBack };
    const char* name;
    std::vector<Cell> before;
    Act act;
    std::size_t from = 0, to = 0;  // PutUp: inventory slot `from`; DragOut: sale slot `from` onto inventory slot `to`
    // Compared with what TakeBackForSale returns; the other two acts do not look at it.
    bool allBack = false;          // TakeBack: the sell list is empty afterwards
    // Unlike the cells of a MoveCase these are not sorted by the test, so they must be written
    // with "inv" before "sale" and slots rising.
    std::vector<Cell> after;
};

TEST_F(GoodsModel, TheSellListHasASlotForEachDropAndGivesBackWhatFits) {
    using enum ItemType;
    using Act = SaleCase::Act;
    // In the last case the necklace finds no empty slot and stays. The 2 pumpkins raise the stack
    // from 15 to 17, and 3 of the 8 fill it to 20, so 5 remain. The emptied sale slot vanishes and
    // those 5 move up from slot 2 to slot 1. As goods are left, the call has to return false.
    const SaleCase cases[] = {
        {"a drop appends a slot", {{"inv", 1, Pumpkin, 4}, {"sale", 0, CornSeeds, 2}}, Act::PutUp, 1, 0, false,
         {{"sale", 0, CornSeeds, 2}, {"sale", 1, Pumpkin, 4}}},
        {"goods dragged out of the middle take their slot with them",
         {{"sale", 0, CornSeeds, 2}, {"sale", 1, LightNeck, 1}, {"sale", 2, Pumpkin, 4}}, Act::DragOut, 1, 2, false,
         {{"inv", 2, LightNeck, 1}, {"sale", 0, CornSeeds, 2}, {"sale", 1, Pumpkin, 4}}},
        {"goods dragged out in part keep their slot", {{"inv", 0, Pumpkin, 12}, {"sale", 0, Pumpkin, 15}}, Act::DragOut, 0, 0, false,
         {{"inv", 0, Pumpkin, 20}, {"sale", 0, Pumpkin, 7}}},
        {"everything goes back", {{"inv", 0, Pumpkin, 3}, {"sale", 0, Pumpkin, 4}, {"sale", 1, LightNeck, 1}}, Act::TakeBack, 0, 0, true,
         {{"inv", 0, Pumpkin, 7}, {"inv", 1, LightNeck, 1}}},
        {"a stack that fits back only in part",
         {{"inv", 0, Pumpkin, 15}, {"inv", 1, LightNeck, 1}, {"inv", 2, LightNeck, 1}, {"sale", 0, LightNeck, 1},
          {"sale", 1, Pumpkin, 2}, {"sale", 2, Pumpkin, 8}},
         Act::TakeBack, 0, 0, false,
         {{"inv", 0, Pumpkin, 20}, {"inv", 1, LightNeck, 1}, {"inv", 2, LightNeck, 1}, {"sale", 0, LightNeck, 1},
          {"sale", 1, Pumpkin, 5}}},
    };
    for (const SaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Goods& goods = Goods::Instance();
        // Both lists belong to the shared instance, and each case counts on starting without the
        // goods of the one before, such as the necklace that the second case leaves in slot 2.
        goods.Inventory.Resize(3);
        goods.ForSale.Resize(0);
        std::map<std::string, GoodsList*> lists{{"inv", &goods.Inventory}, {"sale", &goods.ForSale}};
        for (const Cell& cell : c.before) {
            // Goods for sale are appended, since the list starts without slots. The slot number of
            // a "sale" cell is not used here, so these cells have to be listed in their order.
            if (std::string(cell.list) == "sale") goods.ForSale.Append(Content::GetItemData(cell.kind), cell.count);
            else Put(goods.Inventory, cell.slot, cell.kind, cell.count);
        }
        // Returns the units of each kind and a line for each filled slot, so the same function
        // serves for the state before and after the act.
        auto seen = [&] {
            std::map<ItemType, int> units;
            std::vector<std::string> cells;
            for (const auto& [name, list] : lists)
                for (std::size_t i = 0; i < list->Size(); ++i)
                    if (const GoodsSlot& s = list->At(i); !s.IsEmpty()) {
                        units[s.Kind()] += s.Count;
                        cells.push_back(name + "[" + std::to_string(i) + "] " + EnumName(s.Kind()) + " x" + std::to_string(s.Count));
                    } else if (name == "sale") {
                        // This line appears in no expected result, so an empty slot left in the
                        // sell list fails the case. Empty inventory slots are normal and are
                        // passed over.
                        cells.push_back("an empty slot for sale");
                    }
            return std::pair(units, cells);
        };
        const auto before = seen().first;

        switch (c.act) {
            case Act::PutUp: goods.PutUpForSale(GoodsPlace(goods.Inventory, c.from)); break;
            // Goes through Goods::Move, not the bare MoveGoods, as a sale slot emptied by the drag
            // has to be removed as well.
            case Act::DragOut: goods.Move(GoodsPlace(goods.ForSale, c.from), GoodsPlace(goods.Inventory, c.to)); break;
            case Act::TakeBack: EXPECT_EQ(goods.TakeBackForSale(), c.allBack); break;
        }
        std::vector<std::string> expected;
        for (const Cell& cell : c.after)
            expected.push_back(std::string(cell.list) + "[" + std::to_string(cell.slot) + "] " + EnumName(cell.kind) + " x" +
                               std::to_string(cell.count));
        const auto [units, cells] = seen();
        EXPECT_EQ(cells, expected);
        EXPECT_EQ(units, before);
    }
}

// A listener may add listeners while the list tells it of a change (an element bound to a
// slot as the sell list makes its row) and drop out in the same call.
TEST_F(GoodsModel, AListenerMayAddListenersWhileItIsTold) {
    struct Told {
        int first = 0, added = 0;
    } told;
    GoodsList list(1);
    // Two references: small enough to be kept inside the std::function, in the container.
    list.Listen([&list, &told](const GoodsList::Change&) {
        // Sixteen additions during one call give the container reason to grow and move its
        // elements while the first listener is still running.
        for (int i = 0; i < 16; ++i)
            list.Listen([&told](const GoodsList::Change&) {
                ++told.added;
                // True keeps a listener for later changes, while the false returned by the outer
                // one drops it.
                return true;
            });
        ++told.first;  // after the listeners came: its own captures must still be there
        return false;
    });
    Put(list, 0, ItemType::Pumpkin, 1);
    EXPECT_EQ(told.first, 1);
    EXPECT_EQ(told.added, 16) << "listeners added during a change are told it";
    list.SetEmpty(0);
    EXPECT_EQ(told.first, 1) << "it dropped out";
    // The second change tells the 16 listeners that stayed, 16 + 16 = 32. Had the first one still
    // been there, it would have been counted again and added 16 more.
    EXPECT_EQ(told.added, 32);
}

TEST_F(GoodsModel, TheEquipmentDressesTheHeroItShows) {
    // Gives the vector its full length with nothing worn, so that entries 4 and 8 exist and no
    // earlier goods are left in them.
    warrior->Equipment.assign(Hero::EquipmentSlots, ItemType::None);
    warrior->Equipment[4] = ItemType::LightNeck;
    Goods& goods = Goods::Instance();
    goods.Dress(*warrior);
    EXPECT_EQ(goods.Equipment.At(4).Kind(), ItemType::LightNeck);
    // Put makes no class check, so the warrior can be given Talven4 here, which a move would
    // refuse as WrongClass. Only the copying between slots and hero matters in this test.
    Put(goods.Equipment, 8, ItemType::Talven4, 1);
    goods.Equipment.SetEmpty(4);
    // Takes no hero, so it has to write to the one last given to Dress. An emptied slot must come
    // back as None, or the hero would go on wearing what was taken off.
    goods.WriteBackEquipment();
    EXPECT_EQ(warrior->Equipment[4], ItemType::None);
    EXPECT_EQ(warrior->Equipment[8], ItemType::Talven4);
    // TearDown puts back only the level, so the hero's entries have to be emptied here.
    warrior->Equipment.assign(Hero::EquipmentSlots, ItemType::None);
}

// The panel slots of a list in the content: the children of `holder` that are slot elements,
// with the Item properties each sets.
std::vector<engine::Json> SlotElements(const std::string& panel, const std::string& holder) {
    const auto path = std::filesystem::path(EMBER_SOURCE_ROOT) / "content/Objects/UI" / (panel + ".json");
    const engine::Json description = engine::Json::parse(engine::readTextFile(path));
    std::vector<engine::Json> found;
    // Held in a std::function because the lambda calls itself by name to go down the tree.
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& o) {
        if (o.value("name", "") == holder || (holder == "Recipe" && o.value("name", "") == "Recipe")) {
            // Recipe is itself a slot element, so it is wrapped in an array of one. Other holders
            // are plain parents whose children are the slots.
            const auto& children = holder == "Recipe" ? engine::Json::array({o}) : o.value("children", engine::Json::array());
            for (const engine::Json& c : children) {
                if (c.value("template", "") != "UI/Item") continue;
                // Stays an empty object when the element sets no Item properties. The slot is
                // still counted, and the caller falls back to the default values.
                engine::Json props = engine::Json::object();
                for (const engine::Json& component : c.value("components", engine::Json::array()))
                    if (component.value("type", "") == "Item") props = component;
                found.push_back(props);
            }
            // The search does not go deeper below a holder, whose slots have been collected
            // already.
            return;
        }
        for (const engine::Json& c : o.value("children", engine::Json::array())) walk(c);
    };
    walk(description);
    return found;
}

TEST_F(GoodsModel, EachListHasAsManySlotsWithTheSameRulesAsItsPanelLaysOut) {
    struct Layout {
        const char* panel;
        const char* holder;
        const GoodsList* list;
    };
    const Goods& goods = Goods::Instance();
    const Layout layouts[] = {
        {"PanelInventory", "Items", &goods.Inventory},       {"PanelWarehouse", "Items", &goods.Warehouse},
        {"PanelEquipment", "Slots", &goods.Equipment},       {"PanelAlchemy", "Slots", &goods.AlchemySlots},
        {"PanelAlchemy", "Recipe", &goods.AlchemyRecipe},    {"PanelCrafting", "Slots", &goods.CraftSlots},
        {"PanelCrafting", "Recipe", &goods.CraftRecipe},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(std::string(layout.panel) + "/" + layout.holder);
        const std::vector<engine::Json> slots = SlotElements(layout.panel, layout.holder);
        // Has to be an ASSERT: the loop below uses the same index for both sides and would run
        // past the shorter one if the lengths differed.
        ASSERT_EQ(slots.size(), layout.list->Size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // A slot that names no type in the content counts as "None", just as a missing
            // DropOnlyOne below counts as false, so the list's rule must carry the same defaults.
            const std::string slot = slots[i].value("Slot", "None");
            EXPECT_EQ(slot, EnumName(layout.list->Rule(i).Slot)) << "slot " << i;
            EXPECT_EQ(slots[i].value("DropOnlyOne", false), layout.list->Rule(i).OneUnit) << "slot " << i;
        }
    }
    // Dressing and writing back pair slot i with the hero's entry i, so both need the same length.
    EXPECT_EQ(goods.Equipment.Size(), static_cast<std::size_t>(Hero::EquipmentSlots));
}

}  // namespace
}  // namespace game
