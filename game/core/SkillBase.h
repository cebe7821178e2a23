// The frame all fifteen skill classes share: the level, the cooldown, the owner, the table row
// looked up once from the class's own SkillState, the cooldown routine and an empty reset.
#pragma once

#include <cstdint>

#include "game/core/ISkill.h"

namespace game {

class SkillBase : public ISkill {
public:
    explicit SkillBase(SkillState state) : mState(state) {}

    int Level() const override { return mLevel; }
    void SetLevel(int level) override { mLevel = level; }
    float Cooldown() const override { return mCooldown; }
    void SetCooldown(float seconds) override { mCooldown = seconds; }
    engine::Handle<Character> Owner() const override { return mOwner; }
    void SetOwner(engine::Handle<Character> owner) override { mOwner = owner; }
    SkillState State() const override { return mState; }
    // The row of this skill; the skill table must be filled before the first call.
    const SkillData& data() override;
    engine::Routine GetCooldownRoutine() override;
    void ResetValues() override {}

protected:
    // What the skill does on its owner in a fight; each skill class brings its own (the
    // frame's use does nothing and ends at once).
    engine::Routine Use() override;


private:
    SkillState mState;
    float mCooldown = 0.0f;
    int mLevel = -1;
    const SkillData* mData = nullptr;
    engine::Handle<Character> mOwner;
    std::uint64_t mCooldownRun = 0;  // counts cooldown starts; only the latest one counts down
};

}  // namespace game
