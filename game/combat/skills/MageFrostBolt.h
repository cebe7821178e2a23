// The skill MageFrostBolt: a cast frost bolt at the target.
#pragma once

#include "game/core/SkillBase.h"

namespace game {

class MageFrostBolt : public SkillBase {
public:
    MageFrostBolt() : SkillBase(SkillState::MageFrostBolt) {}
};

}  // namespace game
