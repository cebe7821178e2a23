#include "game/core/SkillBase.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "game/combat/Character.h"
#include "game/core/EnumNames.h"

namespace game {

const SkillData& SkillBase::data() {
    if (mData == nullptr) {
        mData = SkillData::Get(mState);
        if (mData == nullptr) throw std::logic_error("skill table has no row for " + EnumName(mState));
    }
    return *mData;
}

engine::Routine SkillBase::GetCooldownRoutine() {
    mCooldown = data().GetCooldown(mLevel);
    while (mCooldown > 0.0f) {
        mCooldown -= engine::Time::deltaTime();
        if (mCooldown <= 0.0f) break;  // readers never see a negative cooldown
        co_await engine::NextFrame();
    }
    mCooldown = 0.0f;
}

engine::Routine SkillBase::GetRoutine(Character& owner) {
    mOwner = engine::Handle<Character>(&owner);
    return Use();
}

engine::Routine SkillBase::Use() { co_return; }

}  // namespace game
