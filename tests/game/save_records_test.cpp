// The snapshot records: what a save makes of the goods slots and the hero list, and how a read
// record goes back into them.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "game/core/ISkill.h"
#include "tests/game/SaveTestSupport.h"

namespace game {
namespace {

// A list of goods slots of its own, by kind and count.
void Put(GoodsList& list, std::size_t i, ItemType kind, int count) { list.Set(i, Content::GetItemData(kind), count); }

class SaveRecordsTest : public savetest::SaveFixture {};

// An entry's ID is the slot's position in the list, not its place in the JSON: of twelve slots
// only 2 and 7 are filled, so two entries come out and empty slots are skipped. The whole text is
// compared, so a change to a key, the key order or an item's number fails here.
TEST_F(SaveRecordsTest, SlotsAreSavedByPositionAndComeBackIntoTheSameSlots) {
    GoodsList inventory(12);
    Put(inventory, 2, ItemType::PumpkinSeeds, 5);
    Put(inventory, 7, ItemType::HeavyAxe, 1);
    SlotRecord record;
    record.PrepareFrom(inventory);
    EXPECT_EQ(engine::toJson(record), R"({"List":[{"ID":2,"ItemType":16,"Count":5},{"ID":7,"ItemType":451,"Count":1}]})");

    // Going through the text, not handing over the first record, checks writing and reading
    // together.
    SlotRecord read;
    engine::fromJsonOverwrite(engine::toJson(record), read);
    GoodsList loaded(12);
    Put(loaded, 0, ItemType::SmallHealthPotion, 3);  // a slot without an entry is left alone
    read.ApplyTo(loaded);
    EXPECT_EQ(loaded.At(2).Kind(), ItemType::PumpkinSeeds);
    EXPECT_EQ(loaded.At(2).Count, 5);
    EXPECT_EQ(loaded.At(7).Kind(), ItemType::HeavyAxe);
    EXPECT_EQ(loaded.At(0).Kind(), ItemType::SmallHealthPotion);
    EXPECT_EQ(loaded.At(0).Count, 3);

    // With nothing to save the key is still written, with an empty array.
    SlotRecord empty;
    empty.PrepareFrom(GoodsList(12));
    EXPECT_EQ(engine::toJson(empty), R"({"List":[]})");
}

// Ingredients and recipe share one list, told apart by ID: the recipe carries -1, which no slot
// position can equal.
TEST_F(SaveRecordsTest, AStationSavesItsRecipeLastAndLoadsItWithoutItsCount) {
    GoodsList ingredients(4, {SlotType::Alchemy, true}), recipe(1, {SlotType::AlchemyRecipe, true});
    Put(recipe, 0, ItemType::PumpkinJuiceBook, 1);
    SlotRecord record;
    record.PrepareFrom(ingredients, &recipe);
    EXPECT_EQ(engine::toJson(record), R"({"List":[{"ID":-1,"ItemType":500,"Count":1}]})");

    // The record still holds the recipe entry from the first call. Two entries, not three, show
    // that PrepareFrom starts the list afresh instead of appending.
    Put(ingredients, 1, ItemType::PumpkinSeeds, 1);
    record.PrepareFrom(ingredients, &recipe);
    ASSERT_EQ(record.List.size(), 2u);
    EXPECT_EQ(record.List.back().ID, ItemSlot::RecipeID);

    // The recipe slot takes the kind of the file's recipe entry; its count stays the slot's.
    SlotRecord read;
    // The count of 9 differs from the expected 1, so a count copied from the file would show.
    engine::fromJsonOverwrite(R"({"List":[{"ID":-1,"ItemType":500,"Count":9}]})", read);
    GoodsList loadedIngredients(4), loadedRecipe(1);
    read.ApplyTo(loadedIngredients, &loadedRecipe);
    EXPECT_EQ(loadedRecipe.At(0).Kind(), ItemType::PumpkinJuiceBook);
    EXPECT_EQ(loadedRecipe.At(0).Count, 1);
    // The recipe's ID of -1 must not be taken as a position among the ingredients, which therefore
    // stay empty.
    for (std::size_t i = 0; i < loadedIngredients.Size(); ++i) EXPECT_TRUE(loadedIngredients.At(i).IsEmpty());
}

TEST_F(SaveRecordsTest, HeroesRecordListsEveryHeroAndRestoresTheirState) {
    HeroesSave record;
    record.PrepareHeroesToSave();
    ASSERT_EQ(record.HeroesList.size(), 5u);
    // Heroes not yet bought are listed too, each with full-length equipment and skill lists.
    for (const HeroValues& v : record.HeroesList) {
        EXPECT_EQ(v.Equipment.size(), 10u);
        EXPECT_EQ(v.SkillLevels.size(), 3u);
        EXPECT_FALSE(v.Bought);
    }
    // Skill levels count from 0, and -1 means not learnt: a fresh hero of this type has two skills
    // at their first rank and the third unlearnt.
    EXPECT_EQ(engine::toJson(record.HeroesList[0]),
              R"({"HeroType":0,"SkillLevels":[0,0,-1],"Bought":false,"Level":1,"Experience":0.0,)"
              R"("Equipment":[1007,1007,1007,1007,1007,1007,1007,1007,1007,1007]})");

    // Every value set here differs from a fresh hero's, so the checks after loading cannot pass on
    // defaults. 12.5 is exact in a float, which lets the experience be compared with plain
    // equality.
    Hero* talven = Hero::Get(HeroType::Talven);
    talven->Bought = true;
    talven->Level = 3;
    talven->Experience = 12.5f;
    talven->Equipment[8] = ItemType::HeavyAxe;
    talven->Skill[2]->SetLevel(2);
    record.PrepareHeroesToSave();
    const std::string text = engine::toJson(record);

    // A new process: fresh heroes, then the file.
    ForgetHeroes();
    // The heroes are built anew before the record is applied, and Talven is looked up again below
    // instead of through the earlier pointer.
    SkillData::Init();
    HeroData::Init();
    Skills::Init();
    Hero::Init();
    HeroesSave read;
    engine::fromJsonOverwrite(text, read);
    HeroesSave::SetLoadedHeroes(read.HeroesList);
    const Hero* back = Hero::Get(HeroType::Talven);
    EXPECT_TRUE(back->Bought);
    EXPECT_EQ(back->Level, 3);
    EXPECT_EQ(back->Experience, 12.5f);
    EXPECT_EQ(back->Equipment[8], ItemType::HeavyAxe);
    EXPECT_EQ(back->Skill[2]->Level(), 2);
    // A hero who was not changed keeps the fresh values, so one hero's entry has not spilled into
    // another's.
    EXPECT_FALSE(Hero::Get(HeroType::Falgrim)->Bought);
    EXPECT_EQ(Hero::Get(HeroType::Falgrim)->Skill[2]->Level(), -1);
}

// A saved rank is kept within the ranks of the skill in its slot (the rogue's throw and sleep
// and the fire mage's wave have one rank): a rank the skill lacks would leave it without a
// cooldown.
TEST_F(SaveRecordsTest, ASavedSkillRankIsKeptWithinTheRanksOfItsSkill) {
    // Ranks are listed by skill slot; repairs holds the exact messages in order, empty when no
    // rank had to change.
    struct Case {
        const char* name;
        HeroType hero;
        std::vector<int> saved, loaded;
        std::vector<std::string> repairs;
    };
    // A skill with N ranks accepts -1 to N-1. With one rank, a saved 2 becomes 0; with three, 3
    // becomes 2 and -2 becomes -1.
    const std::vector<Case> cases = {
        {"one-rank skills given higher ranks", HeroType::Belilo, {2, 2, 1}, {2, 0, 0},
         {"Heroes.json: HeroesList[0].SkillLevels[1] 2 is outside -1..0 (RogueThrow has 1 rank); set to 0",
          "Heroes.json: HeroesList[0].SkillLevels[2] 1 is outside -1..0 (RogueAreaAttack has 1 rank); set to 0"}},
        {"the top rank of each skill", HeroType::Agammer, {2, 0, 2}, {2, 0, 2}, {}},
        {"one past the top rank, one below nothing learnt", HeroType::Talven, {3, -2, 2}, {2, -1, 2},
         {"Heroes.json: HeroesList[0].SkillLevels[0] 3 is outside -1..2 (MageFrostBolt has 3 ranks); set to 2",
          "Heroes.json: HeroesList[0].SkillLevels[1] -2 is outside -1..2 (MageIceBlock has 3 ranks); set to -1"}},
        {"nothing learnt", HeroType::Agammer, {-1, -1, -1}, {-1, -1, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroValues entry;
        entry.HeroType = c.hero;
        entry.SkillLevels = c.saved;
        // The repairs are compared as a whole list, so equipment of the proper length keeps the
        // case to skill ranks alone.
        entry.Equipment.assign(Hero::EquipmentSlots, ItemType::None);
        HeroesSave record;
        // The record has a single entry, which is why the messages name index 0 whichever hero is
        // tested.
        record.HeroesList = {entry};
        RecordCheck check("Heroes.json");
        record.Sanitize(check);
        EXPECT_EQ(check.Repairs(), c.repairs);
        // Sanitize corrects the record in place, so the heroes receive the repaired ranks. Agammer
        // appears in two cases, and the later one must bring his ranks back down to -1.
        HeroesSave::SetLoadedHeroes(record.HeroesList);
        const Hero& hero = *Hero::Get(c.hero);
        for (std::size_t slot = 0; slot < c.loaded.size(); ++slot) {
            ISkill& skill = *hero.Skill[slot];
            EXPECT_EQ(skill.Level(), c.loaded[slot]) << "slot " << slot;
            // An unlearnt skill is at -1 and has no rank whose cooldown could be looked up.
            if (skill.Level() >= 0) {
                EXPECT_GT(skill.data().GetCooldown(skill.Level()), 0) << "slot " << slot;
            }
        }
    }
}

}  // namespace
}  // namespace game
