/*
 * Owns the list of heroes and computes their statistics on demand from the class row, the level,
 * the worn items and the adjustments. Each hero keeps plain pointers to its class row and to
 * shared skill instances, so both must outlive it and stay in place. The skill registry has to be
 * filled before Init builds the heroes, because their skills are fetched only in the constructor.
 */
#include "game/heroes/Hero.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/Skills.h"

namespace game {

std::vector<std::unique_ptr<Hero>> Hero::HeroesList;

Hero::Hero(const HeroData& data, bool testMode) : mData(&data) {
    if (testMode) return;
    const bool thirdSkillLearnt =
        data.mClassType != HeroClassType::Warrior && data.mClassType != HeroClassType::Paladin;
    for (std::size_t i = 0; i < Skill.size(); ++i) {
        if (data.mSkills[i] == nullptr) continue;
        Skill[i] = Skills::Get(data.mSkills[i]->mType);
        // The condition groups as (i < 2 || thirdSkillLearnt) ? 0 : -1. The instance is shared, so
        // building another hero from the same row outside test mode sets its skills back to these
        // levels.
        if (Skill[i] != nullptr) Skill[i]->SetLevel(i < 2 || thirdSkillLearnt ? 0 : -1);
    }
}

int Hero::GetItemBonus(ParameterType type) const {
    int sum = 0;
    for (ItemType kind : Equipment) {
        if (kind == ItemType::None) continue;
        if (const ItemData* item = Content::GetItemData(kind)) sum += item->GetParameter(type);
    }
    return sum;
}

void Hero::SetEquipment(std::span<const ItemType> slots) {
    // Grows only: a shorter list overwrites the first entries and leaves the rest as they were.
    if (Equipment.size() < slots.size()) Equipment.resize(slots.size(), ItemType::None);
    std::copy(slots.begin(), slots.end(), Equipment.begin());
}

void Hero::AddExperience(float count) {
    Experience += count;
    // At level 2 the need is 60: from 50, adding 25 gives 75, so the hero reaches level 3 with
    // experience 0 and the extra 15 is lost.
    if (Experience < NeedExperience()) return;
    ++Level;
    Experience = 0.0f;
    // A callback may unsubscribe itself; run over a copy of the list.
    const auto callbacks = mLevelUp;
    for (const auto& entry : callbacks) entry.second();
}

int Hero::Vitality() const { return Level + GetItemBonus(ParameterType::Vitality) + VIT; }
int Hero::Health() const { return mData->BaseHealth + 5 * Vitality(); }
int Hero::Strength() const { return mData->BaseStrength + GetItemBonus(ParameterType::Strength) + 3 * Level + STR; }
int Hero::Magic() const { return mData->BaseMagic + GetItemBonus(ParameterType::Magic) + 3 * Level + MAG; }
// Integer division drops the remainder: a Strength of 16 gives 5 and 19 gives 6. As a level adds 3
// Strength, a non-negative Strength yields 1 more attack power per level.
int Hero::AttackPower() const { return GetItemBonus(ParameterType::AttackPower) + Strength() / 3 + APow; }
int Hero::MagicPower() const { return GetItemBonus(ParameterType::MagicPower) + Magic() / 3 + MPow; }
int Hero::HitChance() const { return mData->BaseHitChance + GetItemBonus(ParameterType::HitChance); }
int Hero::CritChance() const { return mData->BaseCritChance + GetItemBonus(ParameterType::CritChance) + CRIT; }
int Hero::PhysicProtection() const { return GetItemBonus(ParameterType::PhysicProtection) + PP; }
int Hero::FireProtection() const { return GetItemBonus(ParameterType::FireProtection) + FP; }
int Hero::IceProtection() const { return GetItemBonus(ParameterType::IceProtection) + IP; }
float Hero::NeedExperience() const { return static_cast<float>(Level * ExpMultiplier); }
// Level starts at 1, so the divisor starts at 30; a Level of 0 would divide by zero.
float Hero::ExperienceNormalized() const { return Experience / NeedExperience(); }

int Hero::AddLevelUp(std::function<void()> callback) {
    const int id = mNextLevelUpId++;
    mLevelUp.emplace_back(id, std::move(callback));
    return id;
}

void Hero::RemoveLevelUp(int id) {
    std::erase_if(mLevelUp, [id](const auto& entry) { return entry.first == id; });
}

void Hero::Init() {
    if (!HeroesList.empty()) return;
    for (const HeroData& row : HeroData::mData) HeroesList.push_back(std::make_unique<Hero>(row, false));
}

Hero* Hero::Get(HeroType type) {
    for (const auto& hero : HeroesList)
        if (hero->mData->mType == type) return hero.get();
    engine::Log::warning("Not found : " + EnumName(type) + " in Hero list");
    return nullptr;
}

}  // namespace game
