#include "game/combat/skills/MageFrezee.h"

#include <vector>

#include "engine/behaviour/Blackboard.h"
#include "game/combat/Enemy.h"
#include "game/combat/skills/SkillActions.h"
#include "game/creatures/PoolManager.h"

namespace game {

using namespace skills;

namespace {
constexpr float kRadius = 4;
constexpr float kFrozenTime = 5;

void SetFrozen(Enemy& enemy, bool frozen) {
    if (engine::Blackboard* board = enemy.Blackboard()) board->set("IsFrozen", frozen);
    if (engine::NavMeshAgent* agent = enemy.NavigationAgent.get()) {
        if (frozen && agent->isActiveAndEnabled()) agent->resetPath();
        // A dead enemy's body keeps its agent off (it sinks).
        agent->setEnabled(!frozen && enemy.IsAlive());
    }
}
}  // namespace

engine::Routine MageFrezee::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    owner.StartCooldown();
    Sound(SoundType::frostmage_aoe);
    TakeEffect("Effects/FrostArea", PivotPosition(owner, "FrostAreaPivot", {0, 0.05f, 0}), {1, 1, 1});
    std::vector<engine::Handle<Enemy>> caught;
    EnemiesWithin(owner.transform().position(), kRadius, caught);
    std::vector<engine::Handle<engine::GameObject>> ice;
    ice.reserve(caught.size());
    for (const auto& handle : caught) {
        Enemy* e = handle.get();
        if (!e || !e->IsAlive()) continue;
        SetFrozen(*e, true);
        Strike(owner, *e, static_cast<float>(Trunc(Multiplier() * MagicPower(owner))));
        ice.emplace_back(TakeEffect("Effects/Freeze", e->transform().position(), {1, 1, 1}));
    }
    co_await engine::Wait(kFrozenTime);
    // Every enemy then living is released (also one that came later); those frozen and killed
    // meanwhile get their flag back too, so that a reused enemy does not start frozen.
    std::vector<engine::Handle<Enemy>> living;
    LivingEnemies(living);
    for (const auto& handle : living)
        if (Enemy* e = handle.get()) SetFrozen(*e, false);
    for (const auto& handle : caught)
        if (Enemy* e = handle.get())
            if (engine::Blackboard* board = e->Blackboard()) board->set("IsFrozen", false);
    for (const auto& piece : ice)
        if (engine::GameObject* p = piece.get(); p && p->activeInHierarchy()) PoolManager::Destroy(p);
    EndOwnUse(owner, use);
}

}  // namespace game
