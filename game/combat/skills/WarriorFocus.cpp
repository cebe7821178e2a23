#include "game/combat/skills/WarriorFocus.h"

#include "engine/core/Random.h"
#include "game/combat/HeroFight.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

engine::Routine WarriorFocus::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    co_await engine::NextFrame();
    owner.StartCooldown();
    PlaySceneEffect("ShieldEffect", owner.transform().position() + engine::Vec3{0, 0.1f, 0});
    Sound(SoundType::warrior_aura);
    // The bonus is the chance in percent; a failed try also clears an absorb still pending.
    const float roll = engine::Random::value();
    if (auto* hero = dynamic_cast<HeroFight*>(&owner)) hero->NextHitImmune = static_cast<float>(Bonus(*this)) * 0.01f > roll;
    EndOwnUse(owner, use);
}

}  // namespace game
