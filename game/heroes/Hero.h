// The changing state of one of the five heroes (recruited, level, experience, the ten
// equipment entries, the three skill instances), and every statistic derived from its class
// row, its level and what it wears. The five heroes are made once per process by Init and
// live in HeroesList; statistics are computed on every read, so a change shows at once.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/core/HeroData.h"
#include "game/core/HeroType.h"
#include "game/core/ISkill.h"
#include "game/core/ItemType.h"
#include "game/core/ParameterType.h"

namespace game {

class Hero {
public:
    static constexpr int ExpMultiplier = 30;  // experience needed per level, times the level
    static constexpr int EquipmentSlots = 10;

    // Builds the hero of `data`. Unless `testMode`, takes the registry's instances of the row's
    // three skills and gives them their starting levels (warrior and paladin start without
    // their third skill).
    Hero(const HeroData& data, bool testMode);
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    const HeroData* mData;
    std::array<ISkill*, 3> Skill{};
    bool Bought = false;
    int Level = 1;
    float Experience = 0.0f;
    std::vector<ItemType> Equipment = std::vector<ItemType>(EquipmentSlots, ItemType::None);
    // Additive adjustments, never saved; only a development fight sets them.
    int STR = 0, MAG = 0, VIT = 0, CRIT = 0, PP = 0, FP = 0, IP = 0, APow = 0, MPow = 0;

    // The sum over the worn items of their statistic `type`.
    int GetItemBonus(ParameterType type) const;
    // Entry i becomes the kind shown in equipment slot i (None for an empty slot).
    void SetEquipment(std::span<const ItemType> slots);
    // Adds experience; at L x 30 the hero gains one level (at most one per call), the surplus
    // is dropped and the LevelUp callbacks run in subscription order.
    void AddExperience(float count);

    int Vitality() const;
    int Health() const;
    int Mana() const { return 100; }
    int Strength() const;
    int Magic() const;
    int AttackPower() const;
    int MagicPower() const;
    int HitChance() const;
    int CritChance() const;
    int PhysicProtection() const;
    int FireProtection() const;
    int IceProtection() const;
    float NeedExperience() const;
    float ExperienceNormalized() const;  // the filling of the experience bar

    // LevelUp subscription; the id removes the callback again.
    int AddLevelUp(std::function<void()> callback);
    void RemoveLevelUp(int id);

    // The five heroes, in the order of the hero table.
    static std::vector<std::unique_ptr<Hero>> HeroesList;
    // Builds the five heroes when the list is empty; otherwise does nothing.
    static void Init();
    // The hero of `type`; warns "Not found : <name> in Hero list" when there is none.
    static Hero* Get(HeroType type);

private:
    std::vector<std::pair<int, std::function<void()>>> mLevelUp;
    int mNextLevelUpId = 1;
};

}  // namespace game
