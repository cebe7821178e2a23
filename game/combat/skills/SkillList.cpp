// The skill registry is filled here, beside the fifteen skill classes it creates, so that the
// table itself (game/core/Skills) needs none of the fight's code.
#include "game/combat/skills/MageFireBall.h"
#include "game/combat/skills/MageFireWave.h"
#include "game/combat/skills/MageFrezee.h"
#include "game/combat/skills/MageFrostBolt.h"
#include "game/combat/skills/MageIceBlock.h"
#include "game/combat/skills/MageMeteorStrike.h"
#include "game/combat/skills/PaladinGodHeal.h"
#include "game/combat/skills/PaladinHolyAttack.h"
#include "game/combat/skills/PaladinHolyEnergy.h"
#include "game/combat/skills/RogueAreaAttack.h"
#include "game/combat/skills/RogueFastAttack.h"
#include "game/combat/skills/RogueThrow.h"
#include "game/combat/skills/WarriorCharge.h"
#include "game/combat/skills/WarriorFocus.h"
#include "game/combat/skills/WarriorHit.h"
#include "game/core/Skills.h"

namespace game {

// Fills the list once: with any entry already in mList the call returns at once, so a repeated
// call neither doubles the skills nor replaces objects in use. The test is for emptiness alone, so
// a single entry added before the first call would keep all of these out.
void Skills::Init() {
    if (!mList.empty()) return;
    // One object per skill serves every use of it, so a field that outlives a use, such as
    // mWalkSpeed in WarriorCharge, has to be put back by the skill itself. No key is passed here;
    // WarriorCharge, for one, hands its SkillState to SkillBase.
    mList.push_back(std::make_unique<WarriorCharge>());
    mList.push_back(std::make_unique<WarriorFocus>());
    mList.push_back(std::make_unique<WarriorHit>());
    mList.push_back(std::make_unique<RogueFastAttack>());
    mList.push_back(std::make_unique<RogueAreaAttack>());
    mList.push_back(std::make_unique<RogueThrow>());
    mList.push_back(std::make_unique<MageFireBall>());
    mList.push_back(std::make_unique<MageFireWave>());
    mList.push_back(std::make_unique<MageMeteorStrike>());
    mList.push_back(std::make_unique<MageFrostBolt>());
    mList.push_back(std::make_unique<MageFrezee>());
    mList.push_back(std::make_unique<MageIceBlock>());
    mList.push_back(std::make_unique<PaladinHolyAttack>());
    mList.push_back(std::make_unique<PaladinHolyEnergy>());
    mList.push_back(std::make_unique<PaladinGodHeal>());
}

}  // namespace game
