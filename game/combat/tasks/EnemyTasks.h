// The game's own behaviour-graph tasks, from which the enemies' graphs (content/Behaviour/)
// are built, and the animator-state behaviours of the enemies' animator. Registered by
// registerEnemyTasks() (with the combat components).
//
// Actions
//   SetDamageToCharacter  Owner, Target (objects), Damage (float), DamageDelay (float),
//                         CriticalChance (int), StunFlyEffect (bool, false): a strike. It
//                         lands when the action stops, after DamageDelay or when the graph
//                         leaves it earlier: Damage + 1.5 per level of the owner, critical on
//                         a draw of 0..99 at most CriticalChance; with StunFlyEffect the hero
//                         is also stunned and pushed back. Nothing lands when the owner has
//                         died or the fight is over.
//   CreateRangedHitObject Owner, Target (objects), Damage (float), CreateDelay (float),
//                         TemplateName (string): a shot. When it stops the missile
//                         TemplateName leaves the owner's child "ArrowPivot" (speed 12, hit
//                         distance 1), again only from a living owner in a running fight.
//   CastSpell             Owner (object, unused), CharacterBar (object holding the bar, e.g.
//                         "Canvas"), CastTime (float), ParticleObjects (objects): a wind-up
//                         with the bar's cast gauge filling; succeeds after CastTime.
//   CheckBooleanAction    Value (bool): runs until Value is true.
//   LookAtSceneObject     target (object), speed (float, 10), invertForward (bool, false),
//                         rotationTime (unused): turns the agent toward the target about
//                         the vertical; succeeds once it faces it on the ground plane.
//   MoveAndLookAtSceneObject  target (object), speed (float, 4), invertForward (bool):
//                         walks the agent's NavMeshAgent to the target facing where it
//                         walks; succeeds within the agent's stopping distance + 0.1 (at
//                         once when it starts there), fails when the target is refused.
//   PlayParticles         ParticlesMainObject (object with a ParticleSystem): plays it.
//   SetNavMeshObstacle    IsActive (bool, false): true makes the agent a standing
//                         NavMeshObstacle; false lifts the obstacle and gives the agent back
//                         a little over 0.05 s later.
//   SpawnEnemyAction      Type (EnemyType as int), SpawnPoint (object), Level (int): a
//                         summoned enemy at the spawn point; it joins the fight's living
//                         enemies, so it must die before the next wave.
//   FindHero              Character (bound object variable): writes a living hero of the
//                         fight into it; fails while there is none.
//   PlaySound             Sound (SoundType as int), LastSound (int, -1): plays it, or one
//                         drawn from Sound..LastSound.
// Conditions
//   CheckTargetIsAlive    Target (object), SuccessValue (bool): whether the creature on
//                         Target is alive (SuccessValue true) or dead (false). An object
//                         without a living creature counts as dead.
//
// Animator-state behaviours (named in the animator's "behaviours" lists): StateCasting,
// StateFindTarget, StateFireGolemAOE, StateFollowTarget, StateMeleeAttack and, kinds of
// StateMeleeAttack, StateHunterBossRangedAttack, StateWarriorBossCritical,
// StateWarriorBossMeleeAttack. Each takes the Enemy of the animator's object when its state
// is first entered (EnemyStateBehaviours.h).
#pragma once

namespace game {

void registerEnemyTasks();

}  // namespace game
