// A hero on a battle map: carries out the player's orders (a target, a point to walk to, a
// skill), attacks its target by itself (melee for warriors, rogues and paladins, a missile
// for the mages), takes hits by the hero rule (ice block, absorbed hit, the lesson's
// protection, the random multiplier, the enemy's critical chance), can be stunned and pushed
// back, and hands the fight's experience to its hero record over two seconds.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/creatures/Character.h"

namespace game {

class Enemy;
class Hero;

class HeroFight : public Character {
public:
    Hero* mHero = nullptr;  // the hero record this fighter stands for (records live for the run)
    bool NextHitImmune = false;          // the next hit is absorbed (the warrior's focus)
    bool IsExperienceRoutineActive = false;

    static constexpr float kMeleeReach = 1;          // the agent's stopping distance when attacking
    static constexpr float kFacingNeeded = 0.9f;     // facing (cosine) an attack waits for
    static constexpr float kNormalDamage = 5;        // every normal attack, melee or missile
    static constexpr float kBoltSpeed = 7;           // the mages' "NormalCasterAttack"
    static constexpr float kBoltHitDistance = 0.7f;
    static constexpr float kWalkSpeed = 3.5f;        // of a figure that brings no agent of its own
    static constexpr float kStunPushDistance = 3;    // the push-back ends this far from the attacker
    static constexpr float kStunPushTime = 0.5f;     // ... or after this long, whichever is first
    static constexpr float kStunEnterTime = 0.25f;   // longest wait for the stun animation to begin

    // Prepares the fighter for a fight with the statistics of `hero`.
    void Set(Hero& hero);
    const Hero* FightHero() const override { return mHero; }

    // While stunned the hero ignores targets, moves, taps and skills.
    bool Stunned() const { return mStunned; }
    // Encased in the frost mage's ice block (a child named "IceBlock").
    bool Blocked() const;

    void ShowTargetSelection(bool state);
    void AddExperience(float count);
    // The nearest living enemy that the main camera sees well inside its view, or nullptr;
    // `except` and `alsoExcept` are passed over.
    Enemy* GetNearestTarget(const Character* except = nullptr, const Character* alsoExcept = nullptr) const;
    // Stun with push-back away from `attacker` (at most kStunPushTime of pushing, none once
    // the attacker is dead); a new stun replaces one under way.
    void StartStunRoutine(Character& attacker);
    void StunFrom(Character& attacker) override { StartStunRoutine(attacker); }

    engine::Routine NormalMeleeAttack() override;
    engine::Routine NormalCasterAttack() override;
    void SetTarget(Character* target) override;
    void SetSelected(bool state) override;
    // The animator's "Casting", and the skill buttons follow the casting of the hero the
    // player commands.
    void SetCasting(bool val) override;
    void MoveTo(engine::Vec3 position) override;
    void SetDamage(float damage, Character& attacker, bool critical) override;
    // Refused while stunned or dead.
    void UseSkill(ISkill& skill, Character* target) override;
    void Die() override;

protected:
    // The Character's, then the navigation agent (one is added when the figure has none).
    void awake() override;

private:
    float stoppingDistance() const;
    bool attacking() const;  // the auto-attack routine runs
    // Turns to the target until the facing reaches kFacingNeeded (or the target is lost).
    engine::Routine TurnToTarget();
    engine::Routine GiveExperience(float count);
    engine::Routine Stun(engine::Handle<Character> attacker);
    bool mStunned = false;
    engine::RoutineHandle mStunRoutine;
    // The melee attack gave up walking to its target and stands waiting for it.
    bool mWaitingForTarget = false;
    // The last target the melee attack gave up on for another; passed over when the next one
    // is chosen, so two unreachable enemies do not have the hero walk between them for ever.
    engine::Handle<Character> mGaveUpOn;
};

}  // namespace game
