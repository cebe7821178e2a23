// An enemy: a creature whose every move, strike and shot comes from the behaviour graph on
// its object. The component prepares it for a level (Set), takes hits by the enemy rule
// (critical by the attacking hero's chance, never in the lesson), shoots the goblin arrow
// when its own assets ask, and on death stops its graph, sinks and reports to the fight.
// The creature operations a hero uses (skills, facing, walking, animation) do nothing here.
//
// Template properties: "Experience", "Health" (base maximum before the level bonus),
// "CritChance" (a hit on a hero is critical when a draw of 0..99 is at most this).
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/creatures/Character.h"

namespace engine {
class Collider;
class GraphOwner;
class Blackboard;
}  // namespace engine

namespace game {

class Enemy : public Character {
public:
    int Experience = 0;
    int Health = 100;
    int CritChance = 3;
    engine::Handle<engine::Collider> mCollider;
    engine::Handle<engine::GraphOwner> mGraph;

    void load(const engine::Json& props) override;

    // Prepares a fresh or pooled enemy: level, full health of Health + 8 per level, bar and
    // agent on, mana full, collider on, not frozen.
    virtual void Set(int level);
    // The blackboard of its graph, or nullptr.
    engine::Blackboard* Blackboard() const;

    void SetDamage(float damage, Character& attacker, bool critical) override;
    void Die() override;
    // Shoots the "GoblinArrow" from the child "ArrowPivot" at the creature on `target`.
    void FireArrow(engine::GameObject& target);
    void PlayDieAudio();

    engine::Routine NormalMeleeAttack() override;
    engine::Routine NormalCasterAttack() override;
    void SetTarget(Character*) override {}
    void SetCasting(bool) override {}
    bool IsEnemy() const override { return true; }
    void SetCastReady(bool) override {}
    void PlayAnimation(const char*, float) override {}
    void MoveTo(engine::Vec3) override {}
    void AddMana(int) override {}
    void AddHealth(float) override {}
    void LookAtTarget(engine::Vec3, float) override {}
    void UpdateRotation() override {}
    void onCanvas() override {}
    void UseSkill(ISkill&, Character*) override {}
    void StartCooldown() override {}
    void StopUsingSkill(bool) override {}
    void StopAutoAttack() override {}
    void ResetSkillTarget() override {}

    static constexpr float kArrowSpeed = 12;
    static constexpr float kArrowDamage = 10;
    static constexpr float kArrowHitDistance = 1;

protected:
    void awake() override;
    void update() override {}
    // The enemy rule for a hit that is let through; the immune kinds call it for the rest.
    void takeHit(float damage, Character& attacker);
    // Floats `text` instead of a number; nothing else happens.
    void showImmune(std::string_view text);
};

}  // namespace game
