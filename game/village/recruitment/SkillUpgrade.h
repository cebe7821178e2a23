// Training a hero's skill one rank: the price of the next rank (gold and diamonds from the
// skill table; learning a skill is the step from -1 to rank 1), and the payment that raises it.
#pragma once

#include "game/core/ISkill.h"

namespace game {

struct SkillUpgrade {
    int gold = -1;      // -1: there is no next rank
    int diamonds = -1;

    // The price of the rank after `skill`'s current one.
    static SkillUpgrade Next(ISkill& skill);
    bool exists() const { return gold != -1; }
    // The player has both prices.
    bool affordable() const;

    // Pays the next rank and raises the skill by one, then rebuilds the open skills panel.
    // At the last rank, or when the player lacks gold or diamonds, nothing changes: false.
    static bool Upgrade(ISkill& skill);
};

}  // namespace game
