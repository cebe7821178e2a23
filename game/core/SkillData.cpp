/*
 * Builds the skill table in memory and answers lookups by skill and rank. Init must run first:
 * until then the table is empty, so Get yields nullptr and the static cost and bonus queries yield
 * -1. Those static queries find the row through Get and read the entry after the given level,
 * while the two member queries read the entry at the level itself. A level outside a row gets a
 * fallback value instead of an access past its end.
 */
#include "game/core/SkillData.h"

#include "engine/core/Log.h"

namespace game {

std::vector<SkillData> SkillData::mData;

namespace {

using S = SkillState;
using T = TranslateState;

// The columns are taken by position, and price and diamonds, like mana cost and bonus, share a
// type, so swapping two of them would still compile. The vectors arrive by value and are moved
// into the row.
SkillData Row(S type, T name, T description, bool needTarget, bool canStop, std::vector<int> price,
              std::vector<int> diamonds, std::vector<float> cooldown, std::vector<float> castingTime,
              std::vector<int> manaCost, std::vector<int> bonus) {
    SkillData d;
    d.mType = type;
    d.mName = name;
    d.mDesctiption = description;
    d.IsNeedTarget = needTarget;
    d.CanStop = canStop;
    d.mPrice = std::move(price);
    d.mDiamonds = std::move(diamonds);
    d.mCooldown = std::move(cooldown);
    d.mCastingTime = std::move(castingTime);
    d.mManaCost = std::move(manaCost);
    d.Bonus = std::move(bonus);
    return d;
}

template <class V>
bool ValidIndex(const std::vector<V>& v, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < v.size();
}

// The next rank's index is the level plus one, so -1 (not learnt) reads entry 0. With WarriorHit's
// prices 150, 350, 600, level 0 gives 350, while level 2 looks for entry 3 and gives -1. A cost of
// 0, as in the first diamonds entry, is a real cost and not the end mark.
int NextRankCost(const std::vector<int>& costs, int activeLevel) {
    return ValidIndex(costs, activeLevel + 1) ? costs[static_cast<std::size_t>(activeLevel + 1)] : -1;
}

}  // namespace

void SkillData::Init() {
    // Without this check a repeated call would append all the rows again.
    if (!mData.empty()) return;
    mData.reserve(15);
    // clang-format off
    mData.push_back(Row(S::WarriorHit, T::WarriorHit, T::SkillW1, true, true, {150, 350, 600}, {0, 2, 5}, {2, 1.5f, 1}, {0, 0, 0}, {0, 0, 0}, {2, 4, 8}));
    mData.push_back(Row(S::WarriorFocus, T::WarriorFocus, T::SkillW2, false, false, {150, 180, 350}, {0, 2, 5}, {10, 5, 3}, {0, 0, 0}, {0, 0, 0}, {50, 75, 100}));
    mData.push_back(Row(S::WarriorCharge, T::WarriorCharge, T::SkillW3, true, true, {200, 550, 1500}, {0, 2, 5}, {6, 3, 2}, {0, 0, 0}, {0, 0, 0}, {110, 115, 120}));
    mData.push_back(Row(S::RogueFastAttack, T::RogueFastAttack, T::SkillR1, true, true, {200, 550, 1000}, {0, 2, 5}, {5, 3, 2}, {0, 0, 0}, {0, 0, 0}, {40, 50, 60}));
    mData.push_back(Row(S::RogueThrow, T::RogueThrow, T::SkillR2, true, true, {150}, {0}, {5}, {0}, {0}, {}));
    mData.push_back(Row(S::RogueAreaAttack, T::RogueSleep, T::SkillR3, false, false, {250}, {0}, {15}, {0}, {0}, {}));
    mData.push_back(Row(S::MageFrostBolt, T::MageFrostBolt, T::SkillFR1, true, true, {250, 600, 1500}, {0, 2, 5}, {2, 1.5f, 1}, {1, 0.8f, 0.6f}, {20, 15, 10}, {15, 20, 25}));
    mData.push_back(Row(S::MageIceBlock, T::MageIceBlock, T::SkillFR2, false, false, {250, 350, 600}, {0, 2, 5}, {8, 5, 3}, {0, 0, 0}, {15, 10, 5}, {15, 25, 50}));
    mData.push_back(Row(S::MageFrostArea, T::MageFrostArea, T::SkillFR3, false, false, {250, 850, 2500}, {0, 2, 5}, {14, 10, 6}, {0, 0, 0}, {50, 30, 20}, {25}));
    mData.push_back(Row(S::MageFireBall, T::MageFireBall, T::SkillFI1, true, true, {250, 750, 2000}, {0, 2, 5}, {2, 1.7f, 1.2f}, {1, 0.8f, 0.6f}, {18, 20, 30}, {110, 115, 125}));
    mData.push_back(Row(S::MageFireWave, T::MageFireWave, T::SkillFI2, false, false, {250}, {0}, {2.5f}, {0}, {50}, {}));
    mData.push_back(Row(S::MageMeteorStrike, T::MageMeteorStrike, T::SkillFI3, true, true, {250, 750, 2000}, {0, 2, 5}, {2, 1.5f, 1.5f}, {1.5f, 1.2f, 1}, {50, 50, 40}, {50, 75, 125}));
    mData.push_back(Row(S::PaladinHolyAttack, T::PaladinHolyAttack, T::SkillP1, true, true, {1000, 2000, 3000}, {0, 2, 5}, {8, 5, 2.5f}, {0, 0, 0}, {15, 10, 5}, {150, 180, 210}));
    mData.push_back(Row(S::PaladinHolyEnergy, T::PaladinHolyEnergy, T::SkillP2, false, false, {1000, 1800, 2000}, {0, 2, 5}, {10, 5, 3}, {0, 0, 0}, {50, 40, 30}, {}));
    mData.push_back(Row(S::PaladinGodHeal, T::PaladinGodHeal, T::SkillP3, false, false, {1000, 2000, 3000}, {0, 2, 5}, {5, 3, 2}, {0, 0, 0}, {30, 35, 35}, {15, 30, 40}));
    // clang-format on
    engine::Log::info("SkillData initialized.");
}

const SkillData* SkillData::Get(SkillState type) {
    // The returned pointer goes into mData, so it holds only while the vector is neither resized
    // nor refilled.
    for (const SkillData& d : mData)
        if (d.mType == type) return &d;
    return nullptr;
}

int SkillData::GetUpgradeGoldCost(SkillState state, int activeLevel) {
    const SkillData* d = Get(state);
    return d ? NextRankCost(d->mPrice, activeLevel) : -1;
}

int SkillData::GetUpgradeDiamondsCost(SkillState state, int activeLevel) {
    const SkillData* d = Get(state);
    return d ? NextRankCost(d->mDiamonds, activeLevel) : -1;
}

int SkillData::GetBonusValue(SkillState state, int level) {
    const SkillData* d = Get(state);
    if (d == nullptr || d->Bonus.empty()) return -1;
    // For WarriorHit, level 0 reads entry 1, which is 4; at level 2 there is no entry 3, so the
    // last one, 8, is returned. MageFrostArea has the single entry 25, so level 0 and level 2 both
    // give 25.
    if (ValidIndex(d->Bonus, level + 1)) return d->Bonus[static_cast<std::size_t>(level + 1)];
    return d->Bonus.back();
}

float SkillData::GetCooldown(int activeLevel) const {
    // MageFireWave has one entry, so level 0 gives 2.5, and level 1, like -1 for a skill not
    // learnt, gives 0.
    return ValidIndex(mCooldown, activeLevel) ? mCooldown[static_cast<std::size_t>(activeLevel)] : 0.0f;
}

float SkillData::GetCastingTime(int activeLevel) const {
    return ValidIndex(mCastingTime, activeLevel) ? mCastingTime[static_cast<std::size_t>(activeLevel)] : 0.0f;
}

}  // namespace game
