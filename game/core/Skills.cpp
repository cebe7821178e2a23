/*
 * Holds the registry's list and finds a skill by linear search; the list keeps ownership of the
 * instance it returns.
 */
#include "game/core/Skills.h"

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"

namespace game {

std::vector<std::unique_ptr<ISkill>> Skills::mList;

ISkill* Skills::Get(SkillState state) {
    for (const auto& skill : mList)
        if (skill->State() == state) return skill.get();
    engine::Log::warning("Skill: " + EnumName(state) + " not found in Skills list.");
    return nullptr;
}

}  // namespace game
