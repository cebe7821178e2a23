// The skill table: the fixed numbers of each of the fifteen hero skills, per rank. A skill's
// rank (its level) is -1 when not learnt and 0, 1, 2 for ranks 1 to 3, indexing the per-rank
// arrays directly. Built once in code by Init; nothing here is saved.
#pragma once

#include <vector>

#include "game/core/SkillState.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct SkillData {
    SkillState mType = SkillState::None;
    TranslateState mName = TranslateState::None;
    TranslateState mDesctiption = TranslateState::None;  // its "(X1)" takes the bonus value
    bool IsNeedTarget = false;  // aimed at the hero's selected enemy
    bool CanStop = false;       // an interrupted user may stop it
    std::vector<int> mDiamonds;      // diamonds to reach each rank
    std::vector<int> mPrice;         // gold to reach each rank (entry 0: learning it)
    std::vector<float> mCooldown;    // seconds, per rank
    std::vector<float> mCastingTime; // seconds, per rank; 0 = instant
    std::vector<int> mManaCost;      // per rank; not charged in a fight
    std::vector<int> Bonus;          // the skill's strength per rank; empty when the skill has none

    // The table, in SkillState order; filled once.
    static std::vector<SkillData> mData;

    // Fills the table when it is empty and logs "SkillData initialized.".
    static void Init();
    // The row of `type`, or nullptr (no message).
    static const SkillData* Get(SkillState type);

    // Gold for the next rank after `activeLevel` (-1: the price of learning it), or -1 when
    // there is no further rank.
    static int GetUpgradeGoldCost(SkillState state, int activeLevel);
    // The same in diamonds.
    static int GetUpgradeDiamondsCost(SkillState state, int activeLevel);
    // The bonus after the next upgrade; at the top rank the current (last) bonus; -1 when the
    // skill has no bonus.
    static int GetBonusValue(SkillState state, int level);

    // The number of ranks the skill has (one price each); its top rank is Ranks() - 1.
    int Ranks() const { return static_cast<int>(mPrice.size()); }

    // Cooldown and casting time at an active level (0 up to the last rank). A level outside the
    // row yields 0.
    float GetCooldown(int activeLevel) const;
    float GetCastingTime(int activeLevel) const;
};

}  // namespace game
