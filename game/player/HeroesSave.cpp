#include "game/player/HeroesSave.h"

#include <algorithm>
#include <string>

#include "game/core/EnumNames.h"
#include "game/heroes/Hero.h"

namespace game {

namespace {

constexpr int kSkillSlots = 3;
constexpr int kLowestSkillLevel = -1;
constexpr int kHighestSkillLevel = 2;

bool IsHero(HeroType type) { return type >= HeroType::Falgrim && type < HeroType::Count; }

}  // namespace

HeroesSave& HeroesSave::Instance() {
    static HeroesSave record;
    return record;
}

void HeroesSave::PrepareHeroesToSave() {
    HeroesList.clear();
    for (const auto& hero : Hero::HeroesList) {
        HeroValues values;
        values.HeroType = hero->mData->mType;
        for (const ISkill* skill : hero->Skill) values.SkillLevels.push_back(skill != nullptr ? skill->Level() : -1);
        values.Bought = hero->Bought;
        values.Level = hero->Level;
        values.Experience = hero->Experience;
        values.Equipment = hero->Equipment;
        HeroesList.push_back(std::move(values));
    }
}

void HeroesSave::SetLoadedHeroes(const std::vector<HeroValues>& values) {
    for (const HeroValues& entry : values) {
        Hero* hero = Hero::Get(entry.HeroType);
        if (hero == nullptr) continue;
        hero->Bought = entry.Bought;
        hero->Level = entry.Level;
        hero->Experience = entry.Experience;
        if (entry.Equipment.size() == static_cast<std::size_t>(Hero::EquipmentSlots)) hero->Equipment = entry.Equipment;
        const std::size_t skills = std::min(entry.SkillLevels.size(), hero->Skill.size());
        for (std::size_t i = 0; i < skills; ++i)
            if (ISkill* skill = hero->Skill[i]) skill->SetLevel(entry.SkillLevels[i]);
    }
}

void HeroesSave::Sanitize(RecordCheck& check) {
    std::vector<HeroValues> kept;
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
        for (std::size_t s = 0; s < entry.SkillLevels.size(); ++s) {
            int& level = entry.SkillLevels[s];
            if (level < kLowestSkillLevel || level > kHighestSkillLevel) {
                const int fixed = std::clamp(level, kLowestSkillLevel, kHighestSkillLevel);
                check.Repair(FieldAt(FieldAt("HeroesList", i, "SkillLevels"), s),
                             std::to_string(level) + " is outside -1..2; set to " + std::to_string(fixed));
                level = fixed;
            }
        }
        if (entry.Equipment.size() != static_cast<std::size_t>(Hero::EquipmentSlots)) {
            check.Repair(FieldAt("HeroesList", i, "Equipment"), "has " + std::to_string(entry.Equipment.size()) +
                                                                    " entries instead of 10; the hero keeps its equipment");
        } else {
            for (std::size_t e = 0; e < entry.Equipment.size(); ++e) {
                ItemType& kind = entry.Equipment[e];
                if (kind != ItemType::None && !check.IsKnownItem(kind)) {
                    check.Repair(FieldAt(FieldAt("HeroesList", i, "Equipment"), e), EnumName(kind) + " is not a known item; slot left empty");
                    kind = ItemType::None;
                }
            }
        }
        if (entry.Level < 1) {
            check.Repair(FieldAt("HeroesList", i, "Level"), std::to_string(entry.Level) + " is below 1; set to 1");
            entry.Level = 1;
        }
        if (entry.Experience < 0.0f) {
            check.Repair(FieldAt("HeroesList", i, "Experience"), std::to_string(entry.Experience) + " is below 0; set to 0");
            entry.Experience = 0.0f;
        }
        kept.push_back(std::move(entry));
    }
    HeroesList = std::move(kept);
}

}  // namespace game
