/*
 * Runs a hero through a battle. Orders come in through SetTarget, MoveTo and UseSkill, and a
 * chosen target starts an attack routine that strikes or shoots, then starts a fresh round while a
 * target remains. mAutoAttack holds the round now running, so a change of target has to stop it
 * first. The routines span many frames and read Target again after waiting, since it may have
 * emptied meanwhile. Stun raises mStunned, which makes the three orders return at once, and lowers
 * it at its end. Set readies the fighter for a fight and Die takes it out.
 */
#include "game/combat/HeroFight.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/RangedObject.h"
#include "game/combat/hud/PanelFight.h"
#include "game/combat/skills/SkillActions.h"
#include "game/core/Content.h"
#include "game/core/GlobalVariables.h"
#include "game/core/HeroData.h"
#include "game/core/TutorialFlags.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"

namespace game {

using engine::Vec3;
using skills::Standing;

namespace {

// How well `self` faces `target` on the ground: 1 straight at it, -1 away from it.
float Facing(const Character& self, const Character& target) {
    Vec3 forward = self.transform().forward();
    // A mirrored figure shows its front along the negative axis, so the axis is flipped before it
    // is compared.
    if (self.AnimationMirror) forward = forward * -1.0f;
    Vec3 to = target.transform().position() - self.transform().position();
    forward.y = 0;
    to.y = 0;
    // With no direction left to compare, as when both stand on one spot, the answer is 1, which
    // lets TurnToTarget end instead of turning for ever.
    if (forward.length() < 1e-5f || to.length() < 1e-5f) return 1;
    return engine::dot(forward.normalized(), to.normalized());
}

}  // namespace

void HeroFight::awake() {
    Character::awake();
    // An agent the figure already has keeps its own speed and radius; only one added here gets the
    // values below.
    engine::NavMeshAgent* agent = getComponent<engine::NavMeshAgent>();
    if (!agent) {
        // The hero figures are shared with the village, where they stand still; a fight
        // gives them their legs.
        agent = &gameObject().addComponent<engine::NavMeshAgent>();
        agent->setSpeed(kWalkSpeed);
        agent->setAcceleration(12);
        agent->setAngularSpeed(720);
        agent->setRadius(0.35f);
        agent->updateRotation = false;  // the creature turns itself along its path
    }
    NavigationAgent = engine::Handle<engine::NavMeshAgent>(agent);
    agent->setEnabled(true);
}

// Looks at direct children only and goes by the name alone, so an ice block that is renamed or
// hung deeper would no longer stop hits in SetDamage.
bool HeroFight::Blocked() const {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i)
        if (gameObject().child(i)->name() == "IceBlock") return true;
    return false;
}

// The slider's maximum is set before its value, so a hero with 300 health starts at 300 of 300.
// The agent is enabled again because Die switches it off. Empty skill slots are skipped when the
// cooldowns are cleared.
void HeroFight::Set(Hero& hero) {
    Level = hero.Level;
    CharacterBar* bar = mCharacterBar.get();
    if (bar) bar->SetCanvasVisible(true);
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(true);
    mHero = &hero;
    if (engine::ui::Slider* health = bar ? bar->mHealth.get() : nullptr) {
        health->setMaxValue(static_cast<float>(hero.Health()));
        health->setValue(health->maxValue());
    }
    if (bar) bar->SetLevel(Level);
    Kills = 0;
    TotalAddedFightDamage = 0;
    for (ISkill* skill : hero.Skill)
        if (skill) skill->SetCooldown(0);
}

void HeroFight::ShowTargetSelection(bool state) {
    if (Character* target = Target.get()) target->SetSelected(state);
}

void HeroFight::SetCasting(bool val) {
    Character::SetCasting(val);
    // The panel serves the commanded hero, so the casts of the others must leave its buttons
    // alone.
    if (Fight::SelectedHero.get() == this)
        if (PanelFight* panel = PanelFight::Find()) panel->SetButtons(val);
}

void HeroFight::SetSelected(bool state) {
    Character::SetSelected(state);
    ShowTargetSelection(state);
    if (state)
        if (PanelFight* panel = PanelFight::Find()) panel->Set(this);
}

// A null target is an order to stop: the old target's mark and the running attack go, and nothing
// new begins.
void HeroFight::SetTarget(Character* target) {
    if (mStunned) return;
    // Tapping the enemy already under attack again goes on with that attack instead of
    // starting it over (each new start waits its second again, so eager taps never struck).
    // While he stands before a target he could not reach, a tap on it has him try again.
    if (target && Target.get() == target && attacking() && !mWaitingForTarget) return;
    // The melee routine reads this value back through stoppingDistance, so it has to be in place
    // before the routine starts.
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setStoppingDistance(kMeleeReach);
    if (Character* old = Target.get()) old->SetSelected(false);
    Target = engine::Handle<Character>(target);
    // The old round is stopped before the flag is cleared and a new one starts. A round stopped in
    // its wait does not reach its own line that clears mWaitingForTarget, and without the stop two
    // attacks would run side by side.
    StopAutoAttack();
    mWaitingForTarget = false;
    if (!target) return;
    const bool ranged = mHero && mHero->mData && mHero->mData->AttacksFromAfar();
    mAutoAttack = startRoutine(ranged ? NormalCasterAttack() : NormalMeleeAttack());
    target->SetSelected(true);
}

void HeroFight::MoveTo(Vec3 position) {
    if (mStunned) return;
    Character::MoveTo(position);
}

// The handle stays set after its round has returned, so the scheduler is asked as well. Otherwise
// SetTarget would take a hero whose attack had ended for a busy one and ignore a new tap on the
// same target.
bool HeroFight::attacking() const {
    const engine::RoutineScheduler* routines = engine::RoutineScheduler::current();
    return mAutoAttack && routines && routines->isRunning(mAutoAttack);
}

float HeroFight::stoppingDistance() const {
    const engine::NavMeshAgent* agent = NavigationAgent.get();
    return agent ? agent->stoppingDistance() : kMeleeReach;
}

engine::Routine HeroFight::TurnToTarget() {
    Character* target = Target.get();
    if (!target) co_return;
    // The facing measured before a turn decides whether the next frame turns again.
    float facing = Facing(*this, *target);
    // One more turn follows the one that reaches 0.9, a cone of about 26 degrees to either side:
    // from 0.8, a turn that brings 0.92 is only measured in the next pass, which turns again
    // before the loop ends.
    while (facing < kFacingNeeded) {
        facing = Facing(*this, *target);
        LookAtTarget(target->transform().position(), engine::Time::deltaTime() * 5);
        co_await engine::NextFrame();
        target = Target.get();
        if (!target) co_return;
    }
}

// One round walks into reach, turns, waits a second, swings and hits half a second into the swing,
// so blows land at least about 1.5 seconds apart. The next round is a new routine, not a loop in
// this one.
engine::Routine HeroFight::NormalMeleeAttack() {
    while (mUsingRoutine) co_await engine::NextFrame();
    const engine::Handle<Character> aimedAt = Target;
    skills::Reach reached = skills::Reach::Gone;
    co_await skills::WalkIntoReach(*this, aimedAt, stoppingDistance(), reached);
    if (reached == skills::Reach::Gone) co_return;
    if (reached == skills::Reach::Stalled) {
        // The target cannot be reached (off the mesh, kept ahead, no path): the nearest other
        // enemy in sight is attacked instead; with none the hero stands and waits for the
        // target to come within reach (a tap on it tries the walk again).
        if (engine::NavMeshAgent* agent = NavigationAgent.get(); agent && agent->isActiveAndEnabled())
            agent->resetPath();
        mWaitingForTarget = true;
        Enemy* other = nullptr;
        // The wait ends when the target falls, when it comes within reach (the attack then goes on
        // below) or when another enemy is found. With A and B both out of reach, the hero leaves A
        // for B, stalls again, passes over A and stays waiting for B.
        while (Standing(aimedAt) && TargetDistance() > stoppingDistance() &&
               !(other = GetNearestTarget(aimedAt.get(), mGaveUpOn.get())))
            co_await engine::NextFrame();
        mWaitingForTarget = false;
        if (other) {
            // Noted before SetTarget, because that call stops the very round it is made from;
            // nothing but the return may follow it.
            mGaveUpOn = aimedAt;
            SetTarget(other);
            co_return;
        }
        if (!Standing(aimedAt)) co_return;
    }
    co_await TurnToTarget();
    Character* target = Target.get();
    if (!target) co_return;
    co_await engine::Wait(1);
    target = Target.get();
    if (!target || !target->IsAlive()) co_return;
    // The target had a second to walk off, so the distance is measured again and a new round walks
    // after it instead of striking out of reach.
    if (TargetDistance() > stoppingDistance()) {
        mAutoAttack = startRoutine(NormalMeleeAttack());
        co_return;
    }
    PlayAnimation(engine::Random::range(0, 2) == 0 ? "NormalAttack1" : "NormalAttack2", 0.1f);
    co_await engine::Wait(0.5f);
    mGaveUpOn.reset();  // he got to this one: the one he gave up on may be worth a walk again
    if (Character* victim = Target.get()) DeliverHit(*victim, kNormalDamage, false);
    // Storing the new handle keeps StopAutoAttack and attacking() pointed at the round that is
    // running.
    if (Target.get()) mAutoAttack = startRoutine(NormalMeleeAttack());
}

engine::Routine HeroFight::NormalCasterAttack() {
    while (mUsingRoutine) co_await engine::NextFrame();
    co_await TurnToTarget();
    Character* target = Target.get();
    if (!target || !target->IsAlive()) co_return;
    PlayAnimation(engine::Random::range(0, 2) == 0 ? "NormalAttack1" : "NormalAttack2", 0.2f);
    co_await engine::Wait(0.3f);
    target = Target.get();
    // Either fighter may have died, or the fight ended, during the 0.3 seconds. The shot is then
    // dropped, but the round still runs to its end.
    if (target && target->IsAlive() && IsAlive() && FightAllowsDamage()) {
        engine::GameObject* bolt = PoolManager::Create(Content::GetObject("NormalCasterAttack"),
                                                       transform().position() + Vec3{0, 0.5f, 0}, {0.3f, 0.3f, 0.3f},
                                                       {0, 0, 0}, nullptr, "NormalCasterAttack");
        if (RangedObject* missile = bolt ? bolt->getComponent<RangedObject>() : nullptr)
            missile->SetTarget(*this, *target, kBoltSpeed, kNormalDamage, kBoltHitDistance, false);
    }
    co_await engine::Wait(1);
    if (Target.get()) mAutoAttack = startRoutine(NormalCasterAttack());
}

void HeroFight::SetDamage(float damage, Character& attacker, bool critical) {
    if (!IsAlive() || !FightAllowsDamage()) return;
    // While the lesson is active, a hero at 60 can still be hit, and one at 59 cannot.
    const bool lessonProtects = TutorialFlags::Instance().IsActive && mCharacterBar.get()->mHealth.get()->value() < 60;
    if (Blocked() || lessonProtects || NextHitImmune) {
        // The absorb is used up even when the ice block or the lesson would have stopped the hit
        // too, and also when there is no canvas to show the text.
        if (NextHitImmune) {
            if (engine::GameObject* canvas = takeDamageCanvas())
                if (Damage* text = canvas->getComponent<Damage>()) text->SetImmune("Absorb", &gameObject());
            NextHitImmune = false;
        }
        return;
    }
    const float multiplier = GlobalVariables::RandomDamageMultiplier();
    // A hit that arrives critical stays critical. Otherwise the chance is rolled for an Enemy
    // only, since other attackers have no CritChance to read here.
    if (!critical)
        if (const Enemy* enemy = dynamic_cast<const Enemy*>(&attacker))
            critical = engine::Random::range(0, 100) <= enemy->CritChance;
    Character::SetDamage(multiplier * damage, attacker, critical);
}

void HeroFight::UseSkill(ISkill& skill, Character* target) {
    // Stunned or dead, the hero casts nothing (as in the ice block).
    if (mStunned || !IsAlive()) return;
    Character::UseSkill(skill, target);
}

void HeroFight::Die() {
    Character::Die();
    PlayAnimation("Die", 0.2f);
    if (Fight* fight = Fight::instance.get()) fight->RemoveHero(*this);
    // A disabled agent no longer steers the body; Set enables it for the next fight.
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(false);
}

Enemy* HeroFight::GetNearestTarget(const Character* except, const Character* alsoExcept) const {
    const Fight* fight = Fight::instance.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!fight || !camera) return nullptr;
    Enemy* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Handle<Enemy>& h : fight->mEnemies) {
        Enemy* enemy = h.get();
        if (!enemy || !enemy->IsAlive() || enemy == except || enemy == alsoExcept) continue;
        const Vec3 view = camera->worldToViewportPoint(enemy->transform().position());
        // Viewport coordinates run from 0 to 1 across the screen, so this leaves out a strip of 5
        // % along each edge.
        if (view.x <= 0.05f || view.x >= 0.95f || view.y <= 0.05f || view.y >= 0.95f) continue;
        const float distance = (enemy->transform().position() - transform().position()).length();
        // The strict comparison lets the enemy that stands earlier in the list win a tie.
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

void HeroFight::AddExperience(float count) { startRoutine(GiveExperience(count)); }

engine::Routine HeroFight::GiveExperience(float count) {
    IsExperienceRoutineActive = true;
    float remaining = count;
    while (remaining > 0) {
        // Half of count is due per second, so the time does not depend on the amount: 100 points
        // at frames of 0.02 seconds give 1 per frame for 100 frames. The last step is cut to what
        // remains, so it does not overshoot.
        const float step = engine::Time::deltaTime() * count * 0.5f;
        const float given = remaining > step ? step : remaining;
        if (mHero) mHero->AddExperience(given);
        remaining -= given;
        co_await engine::NextFrame();
    }
    IsExperienceRoutineActive = false;
}

void HeroFight::StartStunRoutine(Character& attacker) {
    // A stun breaks off a skill that may be stopped (the fast attack, a cast); the others run on.
    StopUsingSkill(false);
    if (mStunRoutine) stopRoutine(mStunRoutine);
    // Stun drops the target through SetTarget, which refuses while the flag is up, so a stun that
    // replaces another has to lower it first.
    mStunned = false;
    mStunRoutine = startRoutine(Stun(engine::Handle<Character>(&attacker)));
}

engine::Routine HeroFight::Stun(engine::Handle<Character> attacker) {
    if (engine::Animator* animator = mAnimator.get()) animator->setTrigger("Stun");
    // Has to come before mStunned is raised, or SetTarget would return at once and the attack
    // would run on.
    SetTarget(nullptr);
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->resetPath();
    mStunned = true;
    // Pushed away while the attacker stands close, for a short while at most: a chasing
    // attacker or the edge of the field would otherwise push for ever.
    float pushed = 0;
    for (;;) {
        Character* from = attacker.get();
        if (!from || !from->IsAlive() || !from->gameObject().activeInHierarchy()) break;
        if ((from->transform().position() - transform().position()).length() >= kStunPushDistance) break;
        if (pushed >= kStunPushTime) break;
        const float dt = engine::Time::deltaTime();
        if (engine::NavMeshAgent* agent = NavigationAgent.get(); agent && agent->isActiveAndEnabled())
            agent->setVelocity(agent->velocity() + from->transform().forward() * (dt * 20));
        LookAtTarget(from->transform().position(), dt * 20);
        pushed += dt;
        co_await engine::NextFrame();
    }
    // Then the stun animation plays on to 90 %.
    if (engine::Animator* animator = mAnimator.get()) {
        float waited = 0;
        // The trigger may need some frames to bring the state up, so it gets 0.25 seconds. If the
        // state has not begun by then, the next loop ends at once and so does the stun.
        while (!animator->currentStateInfo().isName("Stun") && waited < kStunEnterTime) {
            waited += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        while (animator->currentStateInfo().isName("Stun") && animator->currentStateInfo().normalizedTime <= 0.9f)
            co_await engine::NextFrame();
    }
    mStunned = false;
    // The empty handle tells StartStunRoutine that there is nothing left to stop.
    mStunRoutine = {};
}

}  // namespace game
