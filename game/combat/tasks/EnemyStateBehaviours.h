// Marks on the states of the enemies' animator: each knows the enemy it animates, taken
// from the animator's object the first time its state is entered.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/combat/Enemy.h"

namespace game {

template <class C>
class StateMachineTypeBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Handle<C> Component;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
        if (!Component) Component = engine::Handle<C>(animator.gameObject().getComponent<C>());
    }
};

class StateCasting : public StateMachineTypeBehaviour<Enemy> {};
class StateFindTarget : public StateMachineTypeBehaviour<Enemy> {};
class StateFireGolemAOE : public StateMachineTypeBehaviour<Enemy> {};
class StateFollowTarget : public StateMachineTypeBehaviour<Enemy> {};
class StateMeleeAttack : public StateMachineTypeBehaviour<Enemy> {};
class StateHunterBossRangedAttack : public StateMeleeAttack {};
class StateWarriorBossCritical : public StateMeleeAttack {};
class StateWarriorBossMeleeAttack : public StateMeleeAttack {};

}  // namespace game
