/*
 * Gives the skill coroutines their common steps: reading the hero's powers, picking enemies from
 * the fight roster, spawning pooled effects and missiles, and opening and closing a use. Creatures
 * and missiles are passed as handles and tested with Standing or Flying, because they can vanish
 * while a routine waits. A routine notes CurrentUse at its start and hands it to EndOwnUse at its
 * end. Walks go through WalkIntoReach, which asks an Approach every frame whether the owner still
 * gains ground.
 */
#include "game/combat/skills/SkillActions.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Enemy.h"
#include "game/combat/FightRoster.h"
#include "game/combat/RangedObject.h"
#include "game/core/Content.h"
#include "game/core/GlobalVariables.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/services/Audio.h"

namespace game::skills {

using engine::GameObject;
using engine::Vec3;

int AttackPower(const Character& owner) {
    const Hero* hero = owner.FightHero();
    return hero ? hero->AttackPower() : 0;
}

int MagicPower(const Character& owner) {
    const Hero* hero = owner.FightHero();
    return hero ? hero->MagicPower() : 0;
}

int Bonus(ISkill& skill) {
    const std::vector<int>& bonus = skill.data().Bonus;
    if (bonus.empty()) return 0;
    // The rank is clamped at both ends: with the row {100, 120, 150}, rank -1 reads 100 and rank 5
    // reads 150.
    const int level = skill.Level() < 0 ? 0 : skill.Level();
    return bonus[static_cast<std::size_t>(level) < bonus.size() ? static_cast<std::size_t>(level) : bonus.size() - 1];
}

float Multiplier() { return GlobalVariables::RandomDamageMultiplier(); }

bool Standing(const engine::Handle<Character>& creature) {
    const Character* c = creature.get();
    return c && c->gameObject().activeInHierarchy() && c->IsAlive();
}

void Strike(Character& owner, Character& victim, float amount) { owner.DeliverHit(victim, amount, false); }

void Sound(SoundType type) { Audio::PlayOneTime(type); }

void PlaySceneEffect(const char* name, Vec3 at) {
    GameObject* effect = engine::Engine::get().scenes().find(name);
    if (!effect) return;
    effect->transform().setPosition(at);
    // When the root has no particle system, those on its direct children are started instead;
    // deeper levels are not visited here.
    if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play(true);
    else
        for (std::size_t i = 0; i < effect->childCount(); ++i)
            if (auto* p = effect->child(i)->getComponent<engine::ParticleSystem>()) p->play(true);
}

GameObject* TakeEffect(const std::string& path, Vec3 position, Vec3 scale, Vec3 rotation, GameObject* parent) {
    const engine::Json* templ = Content::GetObject(path);
    if (!templ) return nullptr;
    GameObject* made = PoolManager::Create(templ, position, scale, rotation, parent, PoolManager::templateName(*templ));
    if (made)
        if (auto* particles = made->getComponent<engine::ParticleSystem>()) particles->play(true);
    return made;
}

Vec3 PivotPosition(const Character& owner, const char* pivot, Vec3 fallback) {
    // The fallback is added as it stands, without the owner's rotation, so it does not turn with
    // the owner.
    if (const GameObject* p = owner.gameObject().find(pivot)) return p->transform().position();
    return owner.transform().position() + fallback;
}

void ShakeCamera(float duration, float strength) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Tweens::shakePosition(camera->transform(), duration, strength, 50, 90, true);
}

RangedObject* Launch(const std::string& path, Vec3 from, float scale, Character& owner, Character& target, float speed,
                     float damage, float hitDistance, bool rotateY) {
    GameObject* missile = TakeEffect(path, from, {scale, scale, scale});
    RangedObject* flight = missile ? missile->getComponent<RangedObject>() : nullptr;
    // An object without a RangedObject has no flight to run, so it is handed back to the pool at
    // once. Callers see null, which Flying treats as a flight that is over.
    if (!flight) {
        if (missile) PoolManager::Destroy(missile);
        return nullptr;
    }
    flight->SetTarget(owner, target, speed, damage, hitDistance, rotateY);
    return flight;
}

bool Flying(const engine::Handle<RangedObject>& missile) {
    const RangedObject* m = missile.get();
    return m && m->gameObject().activeInHierarchy() && m->InFlight();
}

void EnemiesWithin(Vec3 at, float radius, std::vector<engine::Handle<Enemy>>& out) {
    out.clear();
    const FightRoster* fight = FightRoster::instance.get();
    if (!fight) return;
    for (const auto& handle : fight->mEnemies) {
        const Enemy* e = handle.get();
        if (!e || !e->gameObject().activeInHierarchy() || !e->IsAlive()) continue;
        // The list receives copies of the handles, so a caller can strike and kill while walking
        // it without touching the roster it came from. An enemy at exactly `radius` is left out.
        if ((e->transform().position() - at).length() < radius) out.push_back(handle);
    }
}

void LivingEnemies(std::vector<engine::Handle<Enemy>>& out) {
    out.clear();
    const FightRoster* fight = FightRoster::instance.get();
    if (!fight) return;
    for (const auto& handle : fight->mEnemies) {
        const Enemy* e = handle.get();
        if (e && e->gameObject().activeInHierarchy() && e->IsAlive()) out.push_back(handle);
    }
}

void EndOwnUse(Character& owner, std::uint32_t use, bool resetTarget) {
    // If use 7 ends after another skill has raised the counter to 8, this returns early and leaves
    // the target and state of use 8 untouched.
    if (!OwnUse(owner, use)) return;
    if (resetTarget) owner.ResetSkillTarget();
    owner.StopUsingSkill(false);
}

void ResumeAttack(Character& owner, const engine::Handle<Character>& target) {
    if (Standing(target)) owner.SetTarget(target.get());
}

void BeginCast(Character& owner, const Character& target) {
    owner.StopAutoAttack();
    owner.StartCooldown();
    owner.LookAtTarget(target.transform().position(), 1);
    // The speed is set back to 1 before the pose starts, so that the cast plays even if the
    // animator had been halted.
    if (engine::Animator* animator = owner.mAnimator.get()) animator->speed = 1;
    owner.PlayAnimation("Casting", 0.2f);
    // The agent is still off on return; the skill has to switch it on again, as MageMissile::Use
    // does after the launch.
    if (engine::NavMeshAgent* agent = owner.NavigationAgent.get()) agent->setEnabled(false);
}

void ShowCastProgress(Character& owner, float castTime, float& progress) {
    // Time is added even when there is no bar, since the caller's loop depends on it. The last
    // step can overshoot `castTime` by part of a frame.
    progress += engine::Time::deltaTime();
    if (CharacterBar* bar = owner.mCharacterBar.get()) bar->SetCastingValue(castTime, progress);
}

namespace {

float Distance(const Character& from, const Character& to) {
    return (to.transform().position() - from.transform().position()).length();
}

}  // namespace

// `owner` and `outcome` are references kept across frames, so both must outlive the routine;
// `outcome` is written only as it ends. The target is a handle because it may disappear during the
// walk.
engine::Routine WalkIntoReach(Character& owner, engine::Handle<Character> target, float reach, Reach& outcome) {
    Approach approach;
    while (Standing(target) && Distance(owner, *target.get()) > reach) {
        if (approach.Stalled(owner, *target.get())) {
            outcome = Reach::Stalled;
            co_return;
        }
        // The order is renewed every frame so that the walk follows a moving target.
        owner.MoveTo(target->transform().position());
        co_await engine::NextFrame();
    }
    // The loop ends either by distance or by losing the target, and this test tells the two apart.
    outcome = Standing(target) ? Reach::InReach : Reach::Gone;
}

// Two best distances are kept, straight and along the path, and beating either one resets the idle
// time. On a detour the straight distance may grow while the path still shortens.
bool Approach::Stalled(const Character& owner, const Character& target) {
    // Less than this beyond the closest so far is jostling or creeping, not coming closer (a
    // walking hero covers it in a tenth of a second).
    constexpr float kCloser = 0.3f;
    bool closer = false;
    const float straight = Distance(owner, target);
    // A negative best means nothing was measured yet, so the first call counts as progress. With a
    // best of 5.0, a distance of 4.8 changes nothing, but 4.6 becomes the new best; slow gains
    // therefore add up against the old mark.
    if (mStraight < 0 || straight < mStraight - kCloser) {
        mStraight = straight;
        closer = true;
    }
    // Within its stopping distance the agent is where the mesh lets it go; creeping on there
    // is no progress.
    if (const engine::NavMeshAgent* agent = owner.NavigationAgent.get();
        agent && agent->hasPath() && !agent->pathPending() && agent->remainingDistance() > agent->stoppingDistance()) {
        const float along = agent->remainingDistance();
        if (mAlong < 0 || along < mAlong - kCloser) {
            mAlong = along;
            closer = true;
        }
    }
    // At 0.05 seconds a frame, about 30 calls in a row without progress reach the limit of 1.5.
    mIdle = closer ? 0 : mIdle + engine::Time::deltaTime();
    return mIdle >= kPatience;
}

}  // namespace game::skills
