#include "game/core/SkillBase.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/Time.h"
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
    // The routine started last owns the cooldown: one started while another still runs (the
    // button is usable again at 1 % left) restarts the count, and the older one ends at its
    // next step without touching it, so the cooldown never runs down twice as fast.
    const std::uint64_t run = ++mCooldownRun;
    mCooldown = data().GetCooldown(mLevel);
    while (mCooldown > 0.0f) {
        mCooldown -= engine::Time::deltaTime();
        if (mCooldown <= 0.0f) break;  // readers never see a negative cooldown
        co_await engine::NextFrame();
        if (run != mCooldownRun) co_return;
    }
    mCooldown = 0.0f;
}

engine::Routine SkillBase::Use() { co_return; }

}  // namespace game
