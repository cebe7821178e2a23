// Base of every creature that stands in a scene: the hero in a fight, the enemies and the
// village inhabitants. It holds the creature's animator (or legacy clip player), its
// floating bar (child "Canvas", whose health gauge is the creature's health), its selection
// marker (child "Selection") and its navigation agent, and turns the creature along its path.
//
// In a fight it also has a target, a skill in use and its skill target, the hit count and
// damage dealt, and the one damage rule of the game (SetDamage). Subclasses take their
// navigation agent in their own creation hook and call Character's hooks first.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class CharacterBar;
class Hero;
class ISkill;

class Character : public engine::Component {
public:
    bool HasAnimatorAnimations = true;  // false: legacy clip animation
    bool AnimationMirror = false;       // the model's front is its transform's back

    engine::Handle<engine::NavMeshAgent> NavigationAgent;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<engine::Animation> mAnimation;
    engine::Handle<CharacterBar> mCharacterBar;
    engine::Handle<engine::GameObject> mSelection;
    int Level = 0;

    engine::Handle<Character> Target;        // attacked automatically
    engine::Handle<Character> mSkillTarget;  // target of the skill in use
    ISkill* mSkill = nullptr;                // the skill in use (skills live for the whole run)
    engine::RoutineHandle mUsingRoutine;     // the running skill use; empty: no skill in use
    engine::RoutineHandle mAutoAttack;       // the running auto-attack
    // Counts the skill uses started on this creature: a skill routine that outlives its use
    // (one that may not be stopped) closes the use only while no other was started since.
    std::uint32_t mSkillUses = 0;
    int Kills = 0;                           // creatures killed in the current fight
    float TotalAddedFightDamage = 0;         // damage dealt in the current fight
    bool KeepsOneHealth = false;             // hits leave at least one health (the lesson's watched enemy)

    // Seconds a dead body lies before it sinks, its sinking speed and the depth at which it
    // goes back to the pool.
    static constexpr float kLieTime = 5;
    static constexpr float kSinkSpeed = 0.5f;
    static constexpr float kSinkDepth = -5;
    // Depth below the ground at which the sinking body's ground shadow has faded out (the
    // shadow lies on the ground whatever the body's height).
    static constexpr float kShadowGoneDepth = 0.8f;

    // Properties: "HasAnimatorAnimations", "AnimationMirror".
    void load(const engine::Json& props) override;

    // False without a health gauge or with no health left.
    bool IsAlive() const;
    // The agent is enabled and still farther from its goal than its stopping distance.
    bool HasPath() const;
    bool isSkillReady() const { return mSkill != nullptr; }
    // Straight-line distance to Target / mSkillTarget (0 when there is none).
    float TargetDistance() const;
    float SkillTargetDistance() const;
    // The hero's record when this creature is a hero in a fight; enemies read the critical
    // chance and the class from it.
    virtual const Hero* FightHero() const { return nullptr; }
    // An enemy of the heroes (its bar keeps clear of theirs).
    virtual bool IsEnemy() const { return false; }

    virtual engine::Routine NormalMeleeAttack() = 0;
    virtual engine::Routine NormalCasterAttack() = 0;
    virtual void SetTarget(Character* target) = 0;
    virtual void SetSelected(bool state);
    // Sends the agent to `position` when it is enabled; otherwise nothing.
    virtual void MoveTo(engine::Vec3 position);
    // Cross-fades to the state (or clip) `name` over `duration` seconds, unless the animator
    // already stands in that state.
    virtual void PlayAnimation(const char* name, float duration);
    // Turns towards `point` on the ground by the fraction lerpTime (1 turns at once).
    virtual void LookAtTarget(engine::Vec3 point, float lerpTime);
    // Turns towards the next corner of the path, while there is one.
    virtual void UpdateRotation();
    // The bar's button (shown in the village only).
    virtual void onCanvas() {}

    // Animator bools "Casting" and "CastReady".
    virtual void SetCasting(bool val);
    virtual void SetCastReady(bool ready);
    // The single entry for hurting a creature; `attacker` dealt the hit.
    virtual void SetDamage(float damage, Character& attacker, bool critical);
    // A hit that stuns this creature and pushes it back from `attacker` (heroes only).
    virtual void StunFrom(Character& /*attacker*/) {}
    virtual void AddMana(int) {}
    // Raises health by `count` over one second (clamped at the maximum).
    virtual void AddHealth(float count);
    // Stops acting and starts DestroyAfterDie.
    virtual void Die();
    // Hides the bar, lies kLieTime seconds, sinks to kSinkDepth and goes back to the pool.
    engine::Routine DestroyAfterDie();

    // Runs `skill` on this creature against `target`; a skill already in use is ended first.
    virtual void UseSkill(ISkill& skill, Character* target);
    virtual void StartCooldown();
    // Ends the skill in use (its routine only when the skill may be stopped); `rebind`
    // also puts the animator back in its default state.
    virtual void StopUsingSkill(bool rebind);
    virtual void StopAutoAttack();
    virtual void ResetSkillTarget();

    // How strikes, shots and skill hits reach their victim: nothing is delivered when this
    // creature is dead (a strike pending when it died) or the fight is over. Answers whether
    // the hit was delivered.
    bool DeliverHit(Character& victim, float damage, bool critical);
    // Whether hits may still be dealt: no fight, or a fight that is still running.
    static bool FightAllowsDamage();

protected:
    // Creation hook: bar, animator, selection marker (deselected).
    void awake() override;
    // Before the first frame: the bar's button calls onCanvas and the bar is shown.
    void start() override;
    // Walking animation and facing while alive.
    void update() override;

    engine::Quat facing(engine::Vec3 from, engine::Vec3 to) const;
    // The floating number or text over this creature, from the pool.
    engine::GameObject* takeDamageCanvas() const;

private:
    engine::Routine raiseHealth(float count);
};

}  // namespace game
