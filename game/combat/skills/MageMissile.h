// What the mage's fire ball and frost bolt share: the mage casts standing still at the skill's
// target (a cast whose target falls is dropped, its cooldown running on), holds the spell ready
// for a moment, then sends a missile at the target and waits for its flight to end. Each skill
// brings its missile, the missile's damage and the way its use closes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/core/SkillBase.h"

namespace game {

class MageMissile : public SkillBase {
protected:
    struct Missile {
        const char* effect;  // the missile's object template
        const char* pivot;   // the mage's child it leaves from
        float readyTime;     // seconds the spell is held ready between the cast and the throw
        float restTime;      // seconds the mage stays put once it has landed (0: none)
    };

    MageMissile(SkillState state, Missile missile) : SkillBase(state), mMissile(missile) {}

    engine::Routine Use() final;
    // The missile's damage, reckoned as it leaves.
    virtual float Damage(const Character& owner) = 0;
    // The end of a use whose missile has landed while the use is still the owner's own.
    virtual void Close(Character& owner, const engine::Handle<Character>& target) = 0;

private:
    Missile mMissile;
};

}  // namespace game
