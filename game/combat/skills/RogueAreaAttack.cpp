#include "game/combat/skills/RogueAreaAttack.h"

#include <vector>

#include "game/combat/Enemy.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

namespace {
constexpr int kPulses = 10;
constexpr float kPulseInterval = 0.5f;
constexpr float kRadius = 1.5f;
}  // namespace

engine::Routine RogueAreaAttack::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    owner.StartCooldown();
    const engine::Handle<engine::GameObject> whirl(owner.gameObject().find("MultipleEffect"));
    if (engine::GameObject* w = whirl.get()) w->setActive(true);
    Sound(SoundType::rogue_attack);
    std::vector<engine::Handle<Enemy>> struck;
    for (int pulse = 0; pulse < kPulses && owner.IsAlive(); ++pulse) {
        // Who stands in reach is fixed before the pulse: an enemy killed by it still lets
        // the others of the same pulse be hit.
        EnemiesWithin(owner.transform().position(), kRadius, struck);
        for (const auto& handle : struck)
            if (Enemy* e = handle.get())
                Strike(owner, *e, static_cast<float>(Trunc(Multiplier() * (static_cast<float>(AttackPower(owner)) * 0.3f))));
        co_await engine::Wait(kPulseInterval);
    }
    if (engine::GameObject* w = whirl.get()) w->setActive(false);
    EndOwnUse(owner, use);
}

}  // namespace game
