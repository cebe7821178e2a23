/*
 * Carries the heroes' state between the live Hero objects and HeroesList, the list of plain values
 * that is saved. PrepareHeroesToSave fills the list from the live heroes, SetLoadedHeroes copies
 * values back into them, and Sanitize repairs the list, reporting what it changes through
 * RecordCheck. SetLoadedHeroes does not check levels, experience or item kinds itself, so values
 * read from a file have to pass Sanitize first. Entries find their hero by type and not by
 * position, so a hero without an entry keeps the state it has.
 */
#include "game/player/HeroesSave.h"

#include <algorithm>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/HeroData.h"
#include "game/core/ItemData.h"
#include "game/core/SkillData.h"
#include "game/core/SlotType.h"
#include "game/heroes/Hero.h"

namespace game {

namespace {

constexpr int kSkillSlots = 3;
// Levels count ranks from 0, which leaves -1 for a skill without any rank.
constexpr int kNotLearnt = -1;

// Far above any level a hero reaches; keeps the statistics derived from the level in range.
constexpr int kHighestHeroLevel = 1000;

// The kind of each of the ten equipment entries: the order of the equipment panel's slots.
constexpr SlotType kEquipmentSlotKinds[] = {SlotType::Head,      SlotType::Chest, SlotType::Hands, SlotType::Legs,
                                            SlotType::Neck,      SlotType::Shoulders, SlotType::Ring, SlotType::Boots,
                                            SlotType::Weapon,    SlotType::Belt};
// Sanitize indexes this table with the number of the equipment entry, so the two lengths must
// agree.
static_assert(std::size(kEquipmentSlotKinds) == Hero::EquipmentSlots);

bool IsHero(HeroType type) { return type >= HeroType::Falgrim && type < HeroType::Count; }

// The skill in `slot` of the hero's class, or nullptr. The tables are built from code, so a
// check run outside the game (the save inspector) fills them here.
const SkillData* SkillInSlot(HeroType hero, std::size_t slot) {
    SkillData::Init();
    HeroData::Init();
    const HeroData* data = HeroData::Get(hero);
    return data != nullptr && slot < data->mSkills.size() ? data->mSkills[slot] : nullptr;
}

}  // namespace

HeroesSave& HeroesSave::Instance() {
    static HeroesSave record;
    return record;
}

void HeroesSave::PrepareHeroesToSave() {
    // The record outlives a save; without the clear, a second save would append every hero again.
    HeroesList.clear();
    for (const auto& hero : Hero::HeroesList) {
        HeroValues values;
        values.HeroType = hero->mData->mType;
        // An empty skill slot is written as -1 instead of being left out, so that a position in
        // SkillLevels is still the slot number when it is read back.
        for (const ISkill* skill : hero->Skill) values.SkillLevels.push_back(skill != nullptr ? skill->Level() : -1);
        values.Bought = hero->Bought;
        values.Level = hero->Level;
        values.Experience = hero->Experience;
        values.Equipment = hero->Equipment;
        HeroesList.push_back(std::move(values));
    }
}

// If two entries name the same hero, the later one overwrites the earlier.
void HeroesSave::SetLoadedHeroes(const std::vector<HeroValues>& values) {
    for (const HeroValues& entry : values) {
        Hero* hero = Hero::Get(entry.HeroType);
        if (hero == nullptr) continue;
        hero->Bought = entry.Bought;
        hero->Level = entry.Level;
        hero->Experience = entry.Experience;
        // Entries are tied to slots by position, so a list of another length is ignored whole and
        // not copied in part.
        if (entry.Equipment.size() == static_cast<std::size_t>(Hero::EquipmentSlots)) hero->Equipment = entry.Equipment;
        // With two saved levels for three skills, only the first two are set and the third keeps
        // the level it has.
        const std::size_t skills = std::min(entry.SkillLevels.size(), hero->Skill.size());
        for (std::size_t i = 0; i < skills; ++i)
            if (ISkill* skill = hero->Skill[i]) skill->SetLevel(entry.SkillLevels[i]);
    }
}

void HeroesSave::Sanitize(RecordCheck& check) {
    std::vector<HeroValues> kept;
    // Here i stays the position in the loaded list even after an entry was dropped, so the paths
    // in the messages still point at the right entry.
    for (std::size_t i = 0; i < HeroesList.size(); ++i) {
        HeroValues entry = HeroesList[i];
        if (!IsHero(entry.HeroType)) {
            check.Repair(FieldAt("HeroesList", i, "HeroType"), EnumName(entry.HeroType) + " is no hero; entry dropped");
            continue;
        }
        if (entry.SkillLevels.size() > kSkillSlots) {
            check.Repair(FieldAt("HeroesList", i, "SkillLevels"),
                         "has " + std::to_string(entry.SkillLevels.size()) + " levels for 3 skills; the extra ones dropped");
            entry.SkillLevels.resize(kSkillSlots);
        }
        // A rank the skill lacks would index past its per-rank figures (no cooldown at all).
        for (std::size_t s = 0; s < entry.SkillLevels.size(); ++s) {
            int& level = entry.SkillLevels[s];
            const SkillData* skill = SkillInSlot(entry.HeroType, s);
            const int ranks = skill != nullptr ? skill->Ranks() : 0;
            // A skill with 5 ranks allows -1..4, so a saved 7 becomes 4. An empty slot has 0
            // ranks, which makes top -1, and every other level there falls back to -1.
            const int top = kNotLearnt + ranks;
            if (level < kNotLearnt || level > top) {
                const int fixed = std::clamp(level, kNotLearnt, top);
                const std::string skillName = skill != nullptr ? EnumName(skill->mType) : std::string("an empty slot");
                check.Repair(FieldAt(FieldAt("HeroesList", i, "SkillLevels"), s),
                             std::to_string(level) + " is outside -1.." + std::to_string(top) + " (" + skillName + " has " +
                                 std::to_string(ranks) + (ranks == 1 ? " rank" : " ranks") + "); set to " + std::to_string(fixed));
                level = fixed;
            }
        }
        // The length is settled before the loop below, which would otherwise read past the ten
        // slot kinds. The entry itself is left as it is, and SetLoadedHeroes then skips its
        // equipment.
        if (entry.Equipment.size() != static_cast<std::size_t>(Hero::EquipmentSlots)) {
            check.Repair(FieldAt("HeroesList", i, "Equipment"), "has " + std::to_string(entry.Equipment.size()) +
                                                                    " entries instead of 10; the hero keeps its equipment");
        } else {
            for (std::size_t e = 0; e < entry.Equipment.size(); ++e) {
                ItemType& kind = entry.Equipment[e];
                if (kind == ItemType::None) continue;
                const std::string at = FieldAt(FieldAt("HeroesList", i, "Equipment"), e);
                if (!check.IsKnownItem(kind)) {
                    check.Repair(at, EnumName(kind) + " is not a known item; slot left empty");
                    kind = ItemType::None;
                } else if (const ItemData* data = check.FindItem(kind); data != nullptr && data->Slot != kEquipmentSlotKinds[e]) {
                    // A known item in the wrong slot is removed, not moved to its own slot.
                    check.Repair(at, EnumName(kind) + " is worn " + (data->Slot == SlotType::None ? std::string("nowhere") : "in the " + EnumName(data->Slot) + " slot") +
                                         ", not in the " + EnumName(kEquipmentSlotKinds[e]) + " slot; slot left empty");
                    kind = ItemType::None;
                }
            }
        }
        // The level is repaired before the experience, whose limit is computed from it: a level of
        // 5000 becomes 1000, and the limit is then 30000.
        if (entry.Level < 1) {
            check.Repair(FieldAt("HeroesList", i, "Level"), std::to_string(entry.Level) + " is below 1; set to 1");
            entry.Level = 1;
        }
        if (entry.Level > kHighestHeroLevel) {
            check.Repair(FieldAt("HeroesList", i, "Level"), std::to_string(entry.Level) + " is above " + std::to_string(kHighestHeroLevel) +
                                                                "; set to " + std::to_string(kHighestHeroLevel));
            entry.Level = kHighestHeroLevel;
        }
        // A full bar (the level's need) is the most a hero holds: the next gain levels him up.
        const float need = static_cast<float>(entry.Level * Hero::ExpMultiplier);
        if (entry.Experience < 0.0f) {
            check.Repair(FieldAt("HeroesList", i, "Experience"), std::to_string(entry.Experience) + " is below 0; set to 0");
            entry.Experience = 0.0f;
        } else if (entry.Experience > need) {
            // At level 3 the need is 90, so a saved 120 becomes 90, while exactly 90 is kept.
            check.Repair(FieldAt("HeroesList", i, "Experience"), FloatText(entry.Experience) + " is more than level " +
                                                                     std::to_string(entry.Level) + " needs; set to " + FloatText(need));
            entry.Experience = need;
        }
        kept.push_back(std::move(entry));
    }
    HeroesList = std::move(kept);
}

}  // namespace game
