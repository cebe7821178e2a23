// Moving goods between slots: the rules of one move, the faults mended (a one-unit slot
// emptied into a full inventory, a swap that dressed the hero without the checks, display
// slots that could be dragged), and the conservation table over every pair of slot kinds.
#include <functional>
#include <string>
#include <vector>

#include "game/core/EnumNames.h"
#include "game/village/goods/PanelDrag.h"
#include "tests/game/GoodsFixture.h"

namespace gametest {
namespace {

using game::Item;
using game::ItemType;
using game::SlotType;

// A drag of `from` released over `to` (the slot element and the object under the pointer).
void drop(Item& from, Item& to) { from.Release(&to, &to.gameObject()); }

// Every row of the table runs through the same steps in the loop below: empty slots, arrange,
// count, move, check. The row's own check says where the goods must lie, while the two checks
// after it hold for every row, whether the move was carried out or refused.
TEST_F(GoodsTest, OneMoveFollowsTheSlotRules) {
    // The three lambdas capture the fixture by reference and run only when the loop calls them, so
    // a row may use inv() or station() freely but must not count on anything an earlier row left
    // behind.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> move;
        std::function<void()> check;
    };
    // A stack holds 20 units at most, which gives the first row its numbers: 12 + 15 = 27, so the
    // target fills up to 20 and the other 7 stay in the slot they were dragged from.
    const Case cases[] = {
        {"a stack of 12 onto 15 of the same leaves 20 and 7",
         [&] { put(inv(0), ItemType::HealPlant, 12); put(inv(1), ItemType::HealPlant, 15); },
         [&] { drop(inv(0), inv(1)); },
         [&] { EXPECT_EQ(inv(1).Count, 20); EXPECT_EQ(inv(0).Count, 7); }},
        {"onto a full stack nothing moves",
         [&] { put(inv(0), ItemType::HealPlant, 12); put(inv(1), ItemType::HealPlant, 20); },
         [&] { drop(inv(0), inv(1)); },
         [&] { EXPECT_EQ(inv(1).Count, 20); EXPECT_EQ(inv(0).Count, 12); }},
        {"a stack of 5 onto an empty one-unit slot gives it one",
         [&] { put(inv(0), ItemType::HealPlant, 5); },
         [&] { drop(inv(0), station("Ingredient0")); },
         [&] { EXPECT_EQ(inv(0).Count, 4); EXPECT_EQ(station("Ingredient0").Kind(), ItemType::HealPlant); EXPECT_EQ(station("Ingredient0").Count, 1); }},
        {"a one-unit slot empties into the first fitting inventory slot, not the target",
         [&] { put(station("Ingredient0"), ItemType::HealPlant, 1); put(inv(0), ItemType::HealPlant, 3); },
         [&] { drop(station("Ingredient0"), inv(2)); },
         [&] { EXPECT_TRUE(station("Ingredient0").IsEmpty()); EXPECT_EQ(inv(0).Count, 4); EXPECT_TRUE(inv(2).IsEmpty()); }},
        {"a one-unit slot onto goods of another equipment type changes nothing",
         [&] { put(station("Ingredient0"), ItemType::HealPlant, 1); put(inv(2), ItemType::RingOfStr, 1); },
         [&] { drop(station("Ingredient0"), inv(2)); },
         [&] { EXPECT_EQ(station("Ingredient0").Kind(), ItemType::HealPlant); EXPECT_EQ(inv(2).Kind(), ItemType::RingOfStr); }},
        {"a ring onto a potion does nothing",
         [&] { put(inv(0), ItemType::RingOfStr, 1); put(inv(1), ItemType::SmallHealthPotion, 3); },
         [&] { drop(inv(0), inv(1)); },
         [&] { EXPECT_EQ(inv(0).Kind(), ItemType::RingOfStr); EXPECT_EQ(inv(1).Count, 3); }},
        {"a ring onto an empty slot moves",
         [&] { put(inv(0), ItemType::RingOfStr, 1); },
         [&] { drop(inv(0), inv(3)); },
         [&] { EXPECT_TRUE(inv(0).IsEmpty()); EXPECT_EQ(inv(3).Kind(), ItemType::RingOfStr); }},
        {"different goods of no equipment type swap",
         [&] { put(inv(0), ItemType::SmallHealthPotion, 4); put(ware(0), ItemType::PumpkinSeeds, 9); },
         [&] { drop(inv(0), ware(0)); },
         [&] { EXPECT_EQ(inv(0).Kind(), ItemType::PumpkinSeeds); EXPECT_EQ(inv(0).Count, 9); EXPECT_EQ(ware(0).Count, 4); }},
        {"a helmet goes into the head slot and not into the ring slot",
         [&] { put(inv(0), ItemType::LeatherHelm, 1); put(inv(1), ItemType::GodHelm, 1); },
         [&] { drop(inv(1), equip(SlotType::Ring)); drop(inv(0), equip(SlotType::Head)); },
         [&] { EXPECT_EQ(equip(SlotType::Head).Kind(), ItemType::LeatherHelm); EXPECT_TRUE(equip(SlotType::Ring).IsEmpty()); EXPECT_EQ(inv(1).Kind(), ItemType::GodHelm); }},
        {"released over nothing, the goods stay",
         [&] { put(inv(0), ItemType::HealPlant, 2); },
         [&] { inv(0).Release(nullptr, nullptr); },
         [&] { EXPECT_EQ(inv(0).Count, 2); EXPECT_TRUE(inv(0).gameObject().find("Icon")->activeSelf()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slots are emptied before arrange() so that leftovers of the row before can neither
        // block a move nor offer a stack to join.
        for (Item* s : allSlots()) s->SetEmpty();
        c.arrange();
        // The count is taken after arrange() and before move(), so that a difference can only come
        // from the move itself. Taken any earlier, it would count the goods that put() has just
        // made.
        const auto before = totals();
        c.move();
        c.check();
        EXPECT_EQ(totals(), before);
        EXPECT_TRUE(slotsSound());
    }
}

// The drops call Release directly, so this shows that the flag is respected when goods are
// released, onto an empty inventory slot as well as onto a station slot.
TEST_F(GoodsTest, WhileTheLessonForbidsDraggingNothingMoves) {
    put(inv(0), ItemType::HealPlant, 5);
    game::TutorialFlags::Instance().CanDragItems = false;
    drop(inv(0), inv(1));
    drop(inv(0), station("Ingredient0"));
    EXPECT_EQ(inv(0).Count, 5);
    EXPECT_TRUE(inv(1).IsEmpty());
    EXPECT_TRUE(station("Ingredient0").IsEmpty());
    // The flag sits in a shared singleton. Setting it back and repeating the first drop shows that
    // the flag alone held the goods: now all 5 units move.
    game::TutorialFlags::Instance().CanDragItems = true;
    drop(inv(0), inv(1));
    EXPECT_EQ(inv(1).Count, 5);
}

// The unit's way out of a one-unit slot leads to the inventory even when the pointer is over the
// warehouse. With no room there the unit must stay where it was, and must be neither lost nor put
// into the slot under the pointer.
TEST_F(GoodsTest, AUnitFromAOneUnitSlotStaysThereWhenTheInventoryIsFull) {
    // Four full stacks take up the four inventory slots, and none of them holds the plant, so it
    // finds neither an empty slot nor a stack to join. Their 4 x 20 = 80 potions are counted again
    // after the refused drop.
    for (int i = 0; i < 4; ++i) put(inv(i), ItemType::SmallHealthPotion, 20);
    put(station("Ingredient0"), ItemType::HealPlant, 1);
    drop(station("Ingredient0"), ware(0));
    EXPECT_EQ(station("Ingredient0").Kind(), ItemType::HealPlant);
    EXPECT_EQ(inventory->CountOf(ItemType::SmallHealthPotion), 80);
    EXPECT_TRUE(infoShows(game::TranslateState::InventoryIsFull));
    // With room again it goes back to the inventory.
    closeInfo();
    // Only this one slot is freed, so the place where the unit lands is certain. The drop is aimed
    // at the same warehouse slot as before.
    inv(3).SetEmpty();
    drop(station("Ingredient0"), ware(0));
    EXPECT_TRUE(station("Ingredient0").IsEmpty());
    EXPECT_EQ(inv(3).Kind(), ItemType::HealPlant);
}

// The drag starts at the head slot and ends on a helmet in the inventory, so the swap would put
// that second helmet on the hero. The equipment is the source here, not the target, and the
// incoming piece must still pass the checks.
TEST_F(GoodsTest, SwappingOutOfTheEquipmentChecksTheIncomingPieceLikeADrop) {
    struct Case {
        const char* what;
        // The level is 10 in all the rows, which is enough for the leather helmet (it needs 6) but
        // too low for the god helmet.
        int level;
        ItemType incoming;
        game::TranslateState refusal;  // None: the swap goes through
    } cases[] = {
        {"too low a level", 10, ItemType::GodHelm, game::TranslateState::TooLowLevel},
        {"a mage's cap on a warrior", 10, ItemType::MagicCap, game::TranslateState::InvalidItemClassGroup},
        {"a helmet that suits", 10, ItemType::LeatherHelm, game::TranslateState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Item* s : allSlots()) s->SetEmpty();
        // A refusal leaves the message box open. It is closed before the next row so that
        // infoShows() below can only find the message of that row's own swap.
        if (info->IsShown()) closeInfo();
        warrior->Level = c.level;
        put(equip(SlotType::Head), ItemType::LeatherHelm, 1);
        put(inv(0), c.incoming, 1);
        drop(equip(SlotType::Head), inv(0));
        // A swap is all or nothing: either both pieces change places, or both stay where they were
        // and the message names the reason.
        if (c.refusal == game::TranslateState::None) {
            EXPECT_EQ(equip(SlotType::Head).Kind(), c.incoming);
            EXPECT_EQ(inv(0).Kind(), ItemType::LeatherHelm);
        } else {
            EXPECT_EQ(equip(SlotType::Head).Kind(), ItemType::LeatherHelm);
            EXPECT_EQ(inv(0).Kind(), c.incoming);
            EXPECT_TRUE(infoShows(c.refusal));
        }
    }
}

// The same helmet is dropped twice and only the hero's level changes in between, so the level
// alone decides the outcome.
TEST_F(GoodsTest, DroppingIntoTheEquipmentAsksTheHerosLevelAndClass) {
    warrior->Level = 1;
    put(inv(0), ItemType::LeatherHelm, 1);  // needs level 6
    drop(inv(0), equip(SlotType::Head));
    EXPECT_TRUE(equip(SlotType::Head).IsEmpty());
    EXPECT_TRUE(infoShows(game::TranslateState::TooLowLevel));
    // Exactly the needed level is enough, so the bound is inclusive.
    warrior->Level = 6;
    drop(inv(0), equip(SlotType::Head));
    EXPECT_EQ(equip(SlotType::Head).Kind(), ItemType::LeatherHelm);
    // The hero wears what the slots show once the pointer is lifted.
    equipment->WriteBack();
    // Entry 0 of the hero's equipment is the one that receives the piece from the head slot.
    EXPECT_EQ(warrior->Equipment[0], ItemType::LeatherHelm);
}

// Both directions are tried: a pointer drag that starts on a display slot, and a drop of owned
// goods onto one.
TEST_F(GoodsTest, DisplayOnlySlotsNeitherGiveNorTakeGoods) {
    // The message box's slot, the recipe card's slots: shown goods, never owned goods.
    info->Set("Look", {}, false, record(ItemType::GodHelm));
    info->Show();
    Item& shown = *root->find("PanelInfo/Item")->getComponent<Item>();
    Item& ingredient = *root->find("PanelRecipePreview/Items/Ingredient0")->getComponent<Item>();
    put(ingredient, ItemType::HealPlant, 1);
    EXPECT_FALSE(shown.IsDraggable);
    EXPECT_FALSE(ingredient.IsDraggable);
    put(inv(1), ItemType::Heart, 2);

    // The slots' screen centres are read from their laid-out rectangles, so frames and a layout
    // pass come first. With stale rectangles the drag could start or end beside the slots, and the
    // checks would then pass without testing anything.
    eng->frames(2);
    engine::ui::UiSystem::get().layout();
    const engine::Vec2 from = engine::ui::rectOf(shown.gameObject()).screenCentre();
    const engine::Vec2 to = engine::ui::rectOf(inv(0).gameObject()).screenCentre();
    // Both panels have to be on screen for the drag, since it starts in the message box and ends
    // on an inventory slot. The extra frame lets them take effect before the pointer moves.
    inventory->Show();
    info->Show();
    eng->frames(1);
    // This goes through the pointer input, unlike drop(), which calls Release directly and would
    // skip the question whether a drag may begin at all.
    input->drag(from, to, 8);
    EXPECT_TRUE(inv(0).IsEmpty());
    EXPECT_EQ(shown.Kind(), ItemType::GodHelm);
    // The flag is shared by all slots, so it must not be left set after a drag that was turned
    // down.
    EXPECT_FALSE(game::PanelDrag::itemIsDrag);

    // Nor does a drop onto one of them take goods away.
    drop(inv(1), ingredient);
    EXPECT_EQ(inv(1).Count, 2);
    EXPECT_EQ(ingredient.Kind(), ItemType::HealPlant);
}

// The helpers of GoodsTest are used unchanged; only the scene they work on differs.
class VillageGoodsTest : public GoodsTest {
protected:
    // The fixture asks for the scene through this override. The test below asserts the scene's
    // name first, so that a wrong scene fails there and not in some later lookup.
    const char* SceneName() const override { return "City"; }
};

// The plants can be followed through the test: of 3 in the stack, two double clicks put one into
// each ingredient slot and leave 1, and the third finds no place. Later drops bring the unit of
// Ingredient0 back, so that the same slot can show whether another pair of clicks counted as a
// double click.
TEST_F(VillageGoodsTest, ADoubleClickSendsIngredientsAndRecipesToTheOpenStation) {
    ASSERT_EQ(game::Player::CurrentScene(), "City");
    inventory->ShowSilent();
    engine::GameObject& stationPanel = *root->find("Station");
    // The panel is switched on directly, as a double click needs an open station to send goods to.
    stationPanel.setActive(true);
    engine::ui::rectOf(stationPanel).anchoredPosition = {0, 220};
    put(inv(0), ItemType::HealPlant, 3);
    put(inv(1), ItemType::SmallHealthPotionBook, 1);
    put(inv(2), ItemType::LeatherHelm, 1);
    eng->frames(1);
    // The 30 frames at the end are half a second at 60 frames a second. They keep the last click
    // of one call from pairing with the first click of the next.
    auto doubleClick = [&](int slot) {
        input->tap(engine::Vec2{20, 20});  // closes the card the last click opened over the row
        const std::string path = "CanvasInterface/PanelInventory/Items/Slot" + std::to_string(slot);
        input->tap(path);
        input->tap(path);
        eng->frames(30);  // past the double-click wait
    };
    doubleClick(0);
    EXPECT_EQ(station("Ingredient0").Kind(), ItemType::HealPlant);
    EXPECT_EQ(inv(0).Count, 2);
    // The second unit goes to the next ingredient slot although the first already holds the same
    // plant, because each of these slots takes a single unit.
    doubleClick(0);
    EXPECT_EQ(station("Ingredient1").Kind(), ItemType::HealPlant);
    doubleClick(0);  // no empty ingredient slot left
    EXPECT_EQ(inv(0).Count, 1);
    EXPECT_EQ(totals()[ItemType::HealPlant], 3);
    doubleClick(1);
    EXPECT_EQ(station("Recipe").Kind(), ItemType::SmallHealthPotionBook);
    EXPECT_TRUE(inv(1).IsEmpty());
    doubleClick(2);  // a helmet has no station
    EXPECT_EQ(inv(2).Kind(), ItemType::LeatherHelm);

    // Two clicks a little under 0.3 seconds apart are a double click ...
    drop(station("Ingredient0"), inv(3));  // back to the inventory's stack
    // The rest depends on this slot being empty: a unit left in it would make the next check pass
    // without any double click.
    ASSERT_TRUE(station("Ingredient0").IsEmpty());
    input->tap(engine::Vec2{20, 20});
    input->tap("CanvasInterface/PanelInventory/Items/Slot0");
    // 15 frames are 0.25 seconds at 60 frames a second, which is under the limit of 0.3.
    eng->frames(15);
    input->tap("CanvasInterface/PanelInventory/Items/Slot0");
    eng->frames(30);
    EXPECT_EQ(station("Ingredient0").Kind(), ItemType::HealPlant);
    // ... and 0.3 seconds apart or more, two single clicks.
    drop(station("Ingredient0"), inv(3));
    ASSERT_TRUE(station("Ingredient0").IsEmpty());
    input->tap("CanvasInterface/PanelInventory/Items/Slot0");
    // 20 frames are about 0.33 seconds, which is over the limit, so the second tap must count as a
    // new single click.
    eng->frames(20);
    input->tap("CanvasInterface/PanelInventory/Items/Slot0");
    // The wait gives a wrongly detected double click time to move the unit before the slot is
    // checked.
    eng->frames(30);
    EXPECT_TRUE(station("Ingredient0").IsEmpty());
    EXPECT_EQ(totals()[ItemType::HealPlant], 3);
    // With the equipment open a double click does nothing.
    equipment->ShowSilent();
    // Both the stack in slot 0 and the empty Ingredient0 are ready for a move at this point, so
    // the open equipment is the only thing that changed. The 3 plants are the 2 in the stack and
    // the 1 still in Ingredient1.
    doubleClick(0);
    EXPECT_TRUE(station("Ingredient0").IsEmpty());
    EXPECT_EQ(totals()[ItemType::HealPlant], 3);
}

// The sell list's rows are bound to its slots: when goods leave from the middle, the rows after
// them follow their own goods, and a row added later shows the goods it was given.
TEST_F(GoodsTest, SellRowsKeepTheirGoodsWhenARowBeforeThemLeaves) {
    put(inv(0), ItemType::HealPlant, 3);
    put(inv(1), ItemType::LeatherHelm, 1);
    put(inv(2), ItemType::PumpkinSeeds, 5);
    // Adding an item takes the goods out of the inventory slot, which is why the drops further
    // down can use inv(3) and inv(1) as empty targets.
    for (int i = 0; i < 3; ++i) sellList->AddSellItem(inv(i));
    // Each row is written out with its object's name as well as its goods, so the comparison shows
    // whether a row still belongs to the same slot object and not just whether the goods are
    // right.
    auto rows = [&] {
        std::vector<std::string> out;
        for (Item* row : sellList->Items())
            out.push_back(row->gameObject().name() + " " + game::EnumName(row->Kind()) + " x" + std::to_string(row->Count));
        return out;
    };
    ASSERT_EQ(rows(), (std::vector<std::string>{"Slot0 HealPlant x3", "Slot1 LeatherHelm x1", "Slot2 PumpkinSeeds x5"}));

    // The middle row is taken out. Slot2 then moves up to index 1, but keeps both its name and its
    // 5 seeds.
    drop(*sellList->Items()[1], inv(3));
    EXPECT_EQ(inv(3).Kind(), ItemType::LeatherHelm);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Slot0 HealPlant x3", "Slot2 PumpkinSeeds x5"}));
    // The helmet comes back as a new row at the end, named Slot3. It does not return to its old
    // place between the other two.
    sellList->AddSellItem(inv(3));
    EXPECT_EQ(rows(), (std::vector<std::string>{"Slot0 HealPlant x3", "Slot2 PumpkinSeeds x5", "Slot3 LeatherHelm x1"}));

    // Index 1 belonged to the helmet at first and now belongs to the seeds. A row tied to its
    // index and not to its own slot would hand over the wrong goods here.
    drop(*sellList->Items()[1], inv(1));  // the row that moved down gives its own goods
    EXPECT_EQ(inv(1).Kind(), ItemType::PumpkinSeeds);
    EXPECT_EQ(inv(1).Count, 5);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Slot0 HealPlant x3", "Slot3 LeatherHelm x1"}));
    EXPECT_EQ(totals()[ItemType::HealPlant], 3);
    EXPECT_EQ(totals()[ItemType::LeatherHelm], 1);
}

// Conservation: every move between every pair of slot kinds, onto empty, nearly full and full
// targets, keeps the number of units of every kind, counts within 1..20 and equipment only
// where it fits.
enum class Kind { Inventory, Warehouse, Equipment, Station, SellList };
// NearlyFull skips the last slot of the container while filling and puts 19 units into a stacking
// target; Full skips no slot and puts in 20. Empty puts nothing in.
enum class Fill { Empty, NearlyFull, Full };
const char* name(Kind k) {
    // The enum value is the index into this array, so the names must stay in the order of the
    // enumerators, and a new enumerator needs its name here.
    static const char* n[] = {"inventory", "warehouse", "equipment", "station", "sell list"};
    return n[static_cast<int>(k)];
}
const char* name(Fill f) {
    static const char* n[] = {"empty", "nearly full", "full"};
    return n[static_cast<int>(f)];
}

// This test does not say where the goods should end up. A move may be carried out, split or
// refused; what counts is that no unit appears or disappears and that the slots stay sound.
TEST_F(GoodsTest, EveryMoveBetweenEverySlotKindKeepsTheGoods) {
    struct Goods {
        ItemType kind;
        int count;
    };
    // What a source of each kind holds: an ingredient stack (or one unit in a station slot),
    // and a helmet (the station takes none).
    const Goods stackable{ItemType::HealPlant, 7}, helmet{ItemType::LeatherHelm, 1};
    // Counts the moves that were really made, so that the skips below cannot quietly empty the
    // table.
    int cases = 0;
    for (Kind from : {Kind::Inventory, Kind::Warehouse, Kind::Equipment, Kind::Station, Kind::SellList})
        for (Kind to : {Kind::Inventory, Kind::Warehouse, Kind::Equipment, Kind::Station, Kind::SellList})
            for (Fill fill : {Fill::Empty, Fill::NearlyFull, Fill::Full})
                for (const Goods& g : {stackable, helmet}) {
                    // The equipment source is the head slot, which can hold the helmet but not the
                    // plant.
                    if (from == Kind::Equipment && g.kind != ItemType::LeatherHelm) continue;
                    if (from == Kind::Station && g.kind == ItemType::LeatherHelm) continue;
                    SCOPED_TRACE(std::string(name(from)) + " -> " + name(to) + ", " + name(fill) + ", " + game::EnumName(g.kind));
                    for (Item* s : allSlots()) s->SetEmpty();
                    // The rows and the message box are cleared as well as the slots, so that each
                    // case starts from the same state.
                    sellList->Clear();
                    if (info->IsShown()) closeInfo();

                    // The target and its container: other goods everywhere but (nearly full)
                    // one place, and the target slot holding the same goods at 19 or 20 units.
                    std::vector<Item*> container;
                    Item* target = nullptr;
                    // Release takes the slot and the object under the pointer separately. The sell
                    // list is aimed at by its area, so there the target stays null and only this
                    // pointer is set.
                    engine::GameObject* under = nullptr;
                    switch (to) {
                        case Kind::Inventory: for (auto& h : inventory->mItems) container.push_back(h.get()); target = container[0]; break;
                        case Kind::Warehouse: for (auto& h : warehouse->mItems) container.push_back(h.get()); target = container[0]; break;
                        case Kind::Equipment: target = &equip(SlotType::Head); break;
                        case Kind::Station: target = &station("Ingredient0"); container = {&station("Ingredient1")}; break;
                        case Kind::SellList: under = &sellArea(); break;
                    }
                    if (fill != Fill::Empty) {
                        // The loop starts at 1 because slot 0 of the inventory or warehouse is the
                        // target and is filled separately below. With four slots, NearlyFull fills
                        // 1 and 2 and skips 3, while Full fills all three.
                        for (std::size_t i = 1; i < container.size(); ++i)
                            if (fill == Fill::Full || i + 1 < container.size()) {
                                if (to == Kind::Station) put(*container[i], ItemType::Heart, 1);
                                else put(*container[i], ItemType::SmallHealthPotion, 20);
                            }
                        // Rows are made out of a slot's goods, so the 20 hearts are first put into
                        // a spare warehouse slot and then handed to the list.
                        if (to == Kind::SellList) {
                            Item& tmp = ware(29);
                            put(tmp, ItemType::Heart, 20);
                            sellList->AddSellItem(tmp);
                        }
                        if (target) {
                            // Only goods that stack, in a slot that takes more than one unit, can
                            // be set to 19 or 20; a helmet stays at 1. With 19 plants in the
                            // target, a source of 7 finds room for just one more.
                            const bool stacks = game::Content::GetItemData(g.kind)->Stackable && !target->DropOnlyOne;
                            if (to == Kind::Equipment) put(*target, ItemType::GodHelm, 1);
                            else if (to == Kind::Station) put(*target, ItemType::Heart, 1);
                            else put(*target, g.kind, stacks ? (fill == Fill::Full ? 20 : 19) : 1);
                        }
                    }
                    // For the sell list the area was already chosen above and must not be
                    // replaced.
                    if (target && !under) under = &target->gameObject();

                    // The source, in a slot of its own kind that is not the target.
                    Item* source = nullptr;
                    // The source is filled after the target's container, so where its slot already
                    // holds filler goods, put() replaces them. The count comes later still, so
                    // this does not disturb it.
                    switch (from) {
                        case Kind::Inventory: source = &inv(3); break;
                        case Kind::Warehouse: source = &ware(28); break;
                        case Kind::Equipment: source = &equip(SlotType::Head); break;
                        case Kind::Station: source = &station("Ingredient1"); break;
                        // The source is the row that the list returns, not the warehouse slot the
                        // goods passed through. It already holds its goods, which is why put() is
                        // skipped for it below.
                        case Kind::SellList: {
                            Item& tmp = ware(27);
                            put(tmp, g.kind, g.count);
                            source = sellList->AddSellItem(tmp);
                            break;
                        }
                    }
                    // Source and target would be the same slot. The case is left before the
                    // counter, so it does not add to the number of moves.
                    if (from == Kind::Equipment && to == Kind::Equipment) continue;  // one head slot
                    if (from != Kind::SellList) put(*source, g.kind, from == Kind::Station ? 1 : g.count);
                    ASSERT_TRUE(source);
                    // The arrangement itself has to be sound, or a failure after the move would be
                    // blamed on the wrong step.
                    ASSERT_TRUE(slotsSound());
                    const auto before = totals();
                    // Release is called directly because drop() takes a reference to its target
                    // and could not pass the null one of the sell list.
                    source->Release(target, under);
                    EXPECT_EQ(totals(), before);
                    EXPECT_TRUE(slotsSound());
                    ++cases;
                }
    // There are 5 x 5 x 3 x 2 = 150 combinations. The plant in the equipment and the helmet in the
    // station drop 15 each, and head slot to head slot drops 3, which leaves 117.
    EXPECT_GT(cases, 100);
}

}  // namespace
}  // namespace gametest
