/*
 * Runs a creature in the scene: it walks by its navigation agent, turns along its path, uses
 * skills, takes hits and sinks away when dead. The health slider on its bar decides whether it
 * lives, so IsAlive gates update, DeliverHit and SetDamage. A hit goes from the attacker's
 * DeliverHit to the victim's SetDamage, which on a kill frees the attacker from the victim and
 * calls Die. Skills, cooldowns, healing and sinking run as routines. awake must come before these,
 * since it fills the bar and animation handles.
 */
#include "game/creatures/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/ui/Slider.h"
#include "game/core/Content.h"
#include "game/core/ISkill.h"
#include "game/core/TutorialFlags.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/FightState.h"
#include "game/creatures/PoolManager.h"
#include "game/services/Audio.h"

namespace game {

using engine::Quat;
using engine::Vec3;

// Must run before awake, which looks up either the Animator or the Animation according to
// HasAnimatorAnimations.
void Character::load(const engine::Json& props) {
    engine::readField(props, "HasAnimatorAnimations", HasAnimatorAnimations);
    engine::readField(props, "AnimationMirror", AnimationMirror);
}

void Character::awake() {
    if (engine::GameObject* canvas = gameObject().find("Canvas"))
        mCharacterBar = engine::Handle<CharacterBar>(canvas->getComponent<CharacterBar>());
    if (HasAnimatorAnimations)
        mAnimator = engine::Handle<engine::Animator>(getComponent<engine::Animator>());
    else
        mAnimation = engine::Handle<engine::Animation>(getComponent<engine::Animation>());
    if (engine::GameObject* selection = gameObject().find("Selection")) {
        mSelection = engine::Handle<engine::GameObject>(selection);
        selection->transform().setLocalPosition({0, 0, 0});
        if (selection->childCount() > 0) selection->child(0)->transform().setLocalPosition({0, 0.05f, 0});
    }
    SetSelected(false);
}

void Character::start() {
    if (CharacterBar* bar = mCharacterBar.get()) {
        // The callback holds a handle, not a bare pointer, so a call after the creature is gone
        // does nothing.
        engine::Handle<Character> self(this);
        bar->Set([self] {
            if (Character* c = self.get()) c->onCanvas();
        }, &gameObject());
        bar->SetCanvasVisible(true);
    }
}

// A creature without a bar or health slider counts as dead. A true result therefore proves that
// both exist, which SetDamage relies on.
bool Character::IsAlive() const {
    const CharacterBar* bar = mCharacterBar.get();
    const engine::ui::Slider* health = bar ? bar->mHealth.get() : nullptr;
    return health && health->value() > 0;
}

bool Character::HasPath() const {
    const engine::NavMeshAgent* agent = NavigationAgent.get();
    return agent && agent->isActiveAndEnabled() && agent->remainingDistance() > agent->stoppingDistance();
}

void Character::update() {
    if (!mCharacterBar.get() || !IsAlive()) return;
    if (HasAnimatorAnimations) {
        if (engine::Animator* a = mAnimator.get()) a->setBool("Path", HasPath());
    } else if (HasPath()) {
        if (engine::Animation* a = mAnimation.get()) a->crossFade("Path", 0.1f);
    }
    UpdateRotation();
}

void Character::SetSelected(bool state) {
    if (engine::GameObject* s = mSelection.get()) s->setActive(state);
}

void Character::MoveTo(Vec3 position) {
    engine::NavMeshAgent* agent = NavigationAgent.get();
    if (agent && agent->isActiveAndEnabled()) agent->setDestination(position);
}

// An Animator already in the named state is left alone, so repeated calls do not start the fade
// again. The Animation branch has no such check.
void Character::PlayAnimation(const char* name, float duration) {
    if (HasAnimatorAnimations) {
        engine::Animator* a = mAnimator.get();
        if (!a || a->currentStateInfo().isName(name)) return;
        a->crossFadeInFixedTime(name, duration);
    } else if (engine::Animation* a = mAnimation.get()) {
        a->crossFade(name, duration);
    }
}

// The two points must differ, as a zero direction has no rotation; both callers return early when
// the points nearly coincide.
Quat Character::facing(Vec3 from, Vec3 to) const {
    Quat q = Quat::lookRotation(to - from, Vec3::up());
    if (AnimationMirror) q = q * Quat::angleAxis(180, Vec3::up());
    return q;
}

// Despite its name, lerpTime is the share of the remaining turn made by this call, not seconds:
// with 90 degrees to go, 0.5 turns 45 and 1 turns at once.
void Character::LookAtTarget(Vec3 point, float lerpTime) {
    // Creatures stand upright: a point above or below turns them only about the vertical.
    Vec3 from = transform().position();
    from.y = 0;
    point.y = 0;
    if ((point - from).length() < 1e-5f) return;
    const float t = std::clamp(lerpTime, 0.0f, 1.0f);
    transform().setRotation(engine::slerp(transform().rotation(), facing(from, point), t));
}

void Character::UpdateRotation() {
    if (!HasPath()) return;
    // HasPath has just proved that the agent exists, so it is used unchecked.
    const engine::NavMeshAgent* agent = NavigationAgent.get();
    Vec3 corner = agent->steeringTarget();
    Vec3 at = agent->nextPosition();
    corner.y = 0;
    at.y = 0;
    if ((corner - at).length() < 1e-5f) return;
    // The share of the turn grows with frame time: a 0.02 s frame makes 0.2 of what is left, and
    // one of 0.1 s or longer completes it.
    const float t = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    transform().setRotation(engine::slerp(transform().rotation(), facing(at, corner), t));
}

// Without a target the result is 0, the same as standing on it, so check Target before reading 0
// as "in range".
float Character::TargetDistance() const {
    const Character* t = Target.get();
    return t ? (t->transform().position() - transform().position()).length() : 0.0f;
}

float Character::SkillTargetDistance() const {
    const Character* t = mSkillTarget.get();
    return t ? (t->transform().position() - transform().position()).length() : 0.0f;
}

void Character::SetCasting(bool val) {
    if (engine::Animator* a = mAnimator.get()) a->setBool("Casting", val);
}

void Character::SetCastReady(bool ready) {
    if (engine::Animator* a = mAnimator.get()) a->setBool("CastReady", ready);
}

// Damage is also allowed when no fight is running.
bool Character::FightAllowsDamage() {
    const FightState* fight = FightState::running.get();
    return !fight || !fight->IsFinished();
}

// Checks the attacker at the moment of impact, since it may have died or the fight may have ended
// after the swing began. True means the hit was passed on; the victim may still ignore it in
// SetDamage.
bool Character::DeliverHit(Character& victim, float damage, bool critical) {
    if (!IsAlive() || !gameObject().activeInHierarchy() || !FightAllowsDamage()) return false;
    victim.SetDamage(damage, *this, critical);
    return true;
}

engine::GameObject* Character::takeDamageCanvas() const {
    return PoolManager::Create(Content::GetObject("UI/CanvasDamage"), transform().position(), {0.01f, 0.01f, 0.01f},
                               {0, 0, 0}, nullptr, "CanvasDamage");
}

void Character::SetDamage(float damage, Character& attacker, bool critical) {
    if (!IsAlive() || !TutorialFlags::Instance().DamageInFight || !FightAllowsDamage()) return;
    // Rounding down comes after doubling: a critical 7.6 gives 15, not 14.
    const float amount = std::floor(critical ? 2 * damage : damage);
    if (engine::GameObject* canvas = takeDamageCanvas())
        if (Damage* number = canvas->getComponent<Damage>()) number->Set(amount, &gameObject(), critical);
    engine::ui::Slider* health = mCharacterBar.get()->mHealth.get();
    // The floor is the lower of 1 and the present health, so a hit cannot heal: 5 health hit for
    // 20 stops at 1, while 0.4 stays at 0.4.
    const float lowest = KeepsOneHealth ? std::min(1.0f, health->value()) : 0.0f;
    health->setValue(std::max(lowest, health->value() - amount));
    // The full amount is credited, even past zero: a hit of 20 on 5 health adds 20.
    attacker.TotalAddedFightDamage += amount;
    Audio::PlayRandomRange(SoundType::hit, SoundType::hit2);
    if (engine::GameObject* effect = PoolManager::Create(Content::GetObject("ThrowEffect"),
                                                         transform().position() + Vec3{0, 0.5f, 0}, nullptr))
        if (auto* particles = effect->getComponent<engine::ParticleSystem>()) particles->play();
    if (IsAlive()) return;
    // The attacker lets go of what pointed at this victim only: a bystander killed by a
    // stray hit leaves its target and skill alone.
    if (attacker.Target.get() == this) attacker.SetTarget(nullptr);
    // The skill must be stopped before the reset, because StopUsingSkill reads mSkill and
    // ResetSkillTarget clears it.
    if (attacker.mSkillTarget.get() == this) {
        attacker.StopUsingSkill(false);
        attacker.ResetSkillTarget();
    }
    attacker.Kills += 1;
    Die();
}

void Character::AddHealth(float count) { startRoutine(raiseHealth(count)); }

// Spreads the healing over about one second: 50 points at 0.02 s per frame give 1 point a frame.
// The last step is trimmed to the exact total, and points beyond full health are lost but still
// counted, so the routine ends on time. A count of 0 or less ends at once.
engine::Routine Character::raiseHealth(float count) {
    float given = 0;
    while (given < count) {
        co_await engine::NextFrame();
        CharacterBar* bar = mCharacterBar.get();
        engine::ui::Slider* health = bar ? bar->mHealth.get() : nullptr;
        if (!health) co_return;
        const float step = std::min(count - given, count * engine::Time::deltaTime());
        health->setValue(std::min(health->maxValue(), health->value() + step));
        given += step;
    }
}

// Stopping a skill enables the agent again, so it comes before the routine that later switches the
// agent off for sinking.
void Character::Die() {
    StopAutoAttack();
    StopUsingSkill(true);
    SetSelected(false);
    startRoutine(DestroyAfterDie());
}

engine::Routine Character::DestroyAfterDie() {
    if (CharacterBar* bar = mCharacterBar.get()) bar->SetCanvasVisible(false);
    co_await engine::Wait(kLieTime);
    // The agent would hold the body on the mesh.
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(false);
    // The ground shadow fades as the body goes under; the pooled body gets it back whole.
    const engine::Handle<engine::BlobShadow> shadow(getComponent<engine::BlobShadow>());
    const float shadowOpacity = shadow ? shadow->opacity : 0.0f;
    const float ground = transform().position().y;
    // kSinkDepth is a world height, not a distance below the body. Clamping to it makes the last
    // step land exactly there.
    while (transform().position().y > kSinkDepth) {
        Vec3 p = transform().position();
        p.y = std::max(kSinkDepth, p.y - kSinkSpeed * engine::Time::deltaTime());
        transform().setPosition(p);
        if (engine::BlobShadow* s = shadow.get())
            s->opacity = shadowOpacity * std::clamp(1 - (ground - p.y) / kShadowGoneDepth, 0.0f, 1.0f);
        if (p.y <= kSinkDepth) break;
        co_await engine::NextFrame();
    }
    // Restored before the object goes back to the pool, or its next user would start with a faded
    // shadow.
    if (engine::BlobShadow* s = shadow.get()) s->opacity = shadowOpacity;
    PoolManager::Destroy(&gameObject());
}

void Character::UseSkill(ISkill& skill, Character* target) {
    StopUsingSkill(false);
    // Skill and target are set before the routine starts, because its first step may already run
    // inside startRoutine.
    mSkill = &skill;
    mSkillTarget = engine::Handle<Character>(target);
    // Numbers this use. If the first step itself begins another skill, the count has moved on, and
    // the check below keeps this outer call from overwriting the newer routine's handle.
    const std::uint32_t use = ++mSkillUses;
    const engine::RoutineHandle running = startRoutine(skill.GetRoutine(*this));
    // A use that ended in its first step (a refused skill) leaves no routine behind, or the
    // creature would count as using a skill for ever and never attack again.
    if (mSkillUses != use) return;
    const engine::RoutineScheduler* routines = engine::RoutineScheduler::current();
    mUsingRoutine = routines && routines->isRunning(running) ? running : engine::RoutineHandle{};
}

// The cooldown runs apart from mUsingRoutine, so StopUsingSkill does not stop it. It must start
// before ResetSkillTarget, which clears mSkill.
void Character::StartCooldown() {
    if (mSkill) startRoutine(mSkill->GetCooldownRoutine());
}

// Does nothing unless a skill is in use. A skill with CanStop false keeps its routine running;
// only the handle is dropped, so the creature no longer counts as using it.
void Character::StopUsingSkill(bool rebind) {
    if (!mUsingRoutine) return;
    if (rebind)
        if (engine::Animator* a = mAnimator.get()) a->rebind();
    if (mSkill && mSkill->data().CanStop) {
        mSkill->ResetValues();
        stopRoutine(mUsingRoutine);
    }
    SetCasting(false);
    SetCastReady(false);
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(true);
    if (CharacterBar* bar = mCharacterBar.get()) bar->SetCastingVisible(false);
    mUsingRoutine = {};
}

void Character::StopAutoAttack() {
    // The handle stays set: the attack routines read it to know an attack was started.
    if (mAutoAttack) {
        // A copy is passed, so stopRoutine cannot change the member.
        engine::RoutineHandle running = mAutoAttack;
        stopRoutine(running);
    }
}

void Character::ResetSkillTarget() {
    mSkillTarget = {};
    mSkill = nullptr;
}

}  // namespace game
