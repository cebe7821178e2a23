// What the hero skills share when they act in a fight: the hero's powers, the random
// multiplier, scene effects played where the skill lands, pooled effects and missiles, the
// living enemies around a point, the camera shake, and the rule that a routine's end closes
// only its own use of the skill (a skill started meanwhile is left alone).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/ISkill.h"
#include "game/creatures/Character.h"
#include "game/services/SoundType.h"

namespace game {

class Enemy;
class RangedObject;

namespace skills {

// AttackPower and MagicPower of the hero running the skill (0 for a creature without one).
int AttackPower(const Character& owner);
int MagicPower(const Character& owner);
// A fresh random damage multiplier in [0.7, 1.0].
float Multiplier();
// The skill's bonus at its rank (the last entry for a rank past the row's end, 0 when the
// skill has none).
int Bonus(ISkill& skill);
// Conversion toward zero to a whole number.
inline int Trunc(float v) { return static_cast<int>(v); }

// The creature is there to be hit: its object exists, is active and still has health.
bool Standing(const engine::Handle<Character>& creature);
// Wounds `victim` for `amount` with `owner` as the attacker (nothing once the owner is down
// or the fight is over).
void Strike(Character& owner, Character& victim, float amount);

void Sound(SoundType type);
// Plays the scene's effect object `name` (with its children) at `at`; the battle maps keep
// one of each ("Hit", "ShieldEffect", "Charge", "HolyHit").
void PlaySceneEffect(const char* name, engine::Vec3 at);
// A pooled effect or object of template `path` ("Objects/" is implied), played when it
// carries particles. nullptr when the template or the pool is missing.
engine::GameObject* TakeEffect(const std::string& path, engine::Vec3 position, engine::Vec3 scale,
                               engine::Vec3 rotation = {}, engine::GameObject* parent = nullptr);
// Where the owner's child `pivot` stands; without it, the owner's position + `fallback`.
engine::Vec3 PivotPosition(const Character& owner, const char* pivot, engine::Vec3 fallback);
// Shakes the main camera for `duration` seconds with `strength` (vibrato 50, randomness 90,
// fading out).
void ShakeCamera(float duration, float strength);

// A missile of template `path` from `from` at `target`; nullptr when it could not be made.
RangedObject* Launch(const std::string& path, engine::Vec3 from, float scale, Character& owner, Character& target,
                     float speed, float damage, float hitDistance, bool rotateY);
// Whether a launched missile still flies: its object exists, is active, and its flight has not
// ended (it hit, lost its target or expired). Waits on a missile test this each frame.
bool Flying(const engine::Handle<RangedObject>& missile);

// The enemies of the running fight that are alive and stand closer than `radius` to `at`
// (straight-line), in the fight's order, into `out` (cleared first).
void EnemiesWithin(engine::Vec3 at, float radius, std::vector<engine::Handle<Enemy>>& out);
// Every living enemy of the running fight, in its order.
void LivingEnemies(std::vector<engine::Handle<Enemy>>& out);

// The number of the owner's skill use that is running now; a routine keeps the one it was
// started with.
inline std::uint32_t CurrentUse(const Character& owner) { return owner.mSkillUses; }
// The use `use` of the owner is still its current one (no skill was started since).
inline bool OwnUse(const Character& owner, std::uint32_t use) { return owner.mSkillUses == use; }
// Ends the owner's use of the skill when `use` is still the current one; `resetTarget` also
// clears the skill and its target.
void EndOwnUse(Character& owner, std::uint32_t use, bool resetTarget = false);
// The owner attacks `target` again after the skill, when it is still standing.
void ResumeAttack(Character& owner, const engine::Handle<Character>& target);

// The start of a mage's cast at `target`: the auto-attack stops, the cooldown starts, the owner
// turns to the target at once, takes the casting pose and stands still.
void BeginCast(Character& owner, const Character& target);
// One frame of a cast: `progress` grows by the frame time and the owner's cast gauge shows it.
void ShowCastProgress(Character& owner, float castTime, float& progress);

// Watches a walk up to a target, frame by frame: the walk has stalled once the owner has come
// no closer for `kPatience` seconds, neither in a straight line nor along its path (the target
// stands where the mesh does not reach, is pushed ahead, or there is no path).
class Approach {
public:
    static constexpr float kPatience = 1.5f;
    // Called once per frame of the walk; true once it has stalled.
    bool Stalled(const Character& owner, const Character& target);

private:
    float mStraight = -1;  // the closest straight-line distance so far
    float mAlong = -1;     // the shortest distance left along a path so far
    float mIdle = 0;       // seconds since either last came closer
};

// How a walk up to a target ended.
enum class Reach { InReach, Stalled, Gone };
// Walks the owner up to within `reach` of `target`, giving up once the walk stalls; the
// outcome is written to `outcome`. Serves the strikes of the skills and the hero's own attack.
engine::Routine WalkIntoReach(Character& owner, engine::Handle<Character> target, float reach, Reach& outcome);

}  // namespace skills
}  // namespace game
