// The skill registry: exactly one instance of each of the fifteen skill classes for the whole
// process. Heroes refer to these instances, so a skill's rank survives scene changes.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ISkill.h"
#include "game/core/SkillState.h"

namespace game {

class Skills {
public:
    // The instances, in creation order.
    static std::vector<std::unique_ptr<ISkill>> mList;

    // Creates the fifteen instances when the list is empty; otherwise does nothing. Defined
    // beside the skill classes (game/combat/skills/SkillList.cpp).
    static void Init();
    // The instance whose row is `state`; warns "Skill: <name> not found in Skills list.".
    static ISkill* Get(SkillState state);
};

}  // namespace game
