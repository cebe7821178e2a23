// The skill interface every one of the fifteen hero skills implements. A skill instance is
// shared for the whole process (the registry Skills holds one per class) and carries the
// skill's current rank, which is what is saved, and its running cooldown.
//
// GetRoutine runs the skill on its owner in a fight; the other members are the ones the
// tables, the hero record and the panels need.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/core/SkillData.h"
#include "game/core/SkillState.h"

namespace game {

class Character;  // the creature running a skill, defined by the fight

class ISkill {
public:
    virtual ~ISkill() = default;

    // -1: not learnt; 0, 1, 2: the learnt rank, indexing the skill table's per-rank arrays.
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
    // Seconds of cooldown left; 0 when ready.
    virtual float Cooldown() const = 0;
    virtual void SetCooldown(float seconds) = 0;
    // The creature running the skill, empty when none.
    virtual engine::Handle<Character> Owner() const = 0;
    virtual void SetOwner(engine::Handle<Character> owner) = 0;
    // The skill's key; its row of the skill table has the same mType.
    virtual SkillState State() const = 0;
    // This skill's row of the skill table.
    virtual const SkillData& data() = 0;
    // A fresh cooldown routine, to be started on the owner: the cooldown is set to the rank's
    // value and falls by the frame time each frame until it reaches 0. Starting a new one while
    // an older one runs restarts the count; the older one stops counting.
    virtual engine::Routine GetCooldownRoutine() = 0;
    // Makes `owner` the skill's owner and answers the use routine, to be started on the owner.
    // A template so that the owner's handle is made where the fight's creature class is known.
    template <class Creature>
    engine::Routine GetRoutine(Creature& owner) {
        SetOwner(engine::Handle<Character>(&owner));
        return Use();
    }
    // Restores what an interrupted use left behind.
    virtual void ResetValues() = 0;

protected:
    // What one use of the skill does on its owner (set just before).
    virtual engine::Routine Use() = 0;
};

}  // namespace game
