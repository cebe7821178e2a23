/*
 * Readies an enemy for a fight, passes hits on to the shared damage code in Character, shoots its
 * arrow and handles its death, while a behaviour graph decides its moves. The handles found in
 * awake may be empty, and the other methods skip what is absent. Set and Die are a pair: Die turns
 * off the agent and collider and pauses the graph, and Set turns the first two back on, so a
 * pooled enemy must go through Set before it fights again. Set does not resume the graph; the
 * spawner starts it afterwards.
 */
#include "game/combat/Enemy.h"

#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "game/combat/FightRoster.h"
#include "game/combat/RangedObject.h"
#include "game/core/Content.h"
#include "game/core/GlobalVariables.h"
#include "game/core/TutorialFlags.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/services/Audio.h"

namespace game {

void Enemy::load(const engine::Json& props) {
    Character::load(props);
    engine::readField(props, "Experience", Experience);
    engine::readField(props, "Health", Health);
    engine::readField(props, "CritChance", CritChance);
}

void Enemy::awake() {
    Character::awake();
    mCollider = engine::Handle<engine::Collider>(getComponent<engine::Collider>());
    NavigationAgent = engine::Handle<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    mGraph = engine::Handle<engine::GraphOwner>(getComponent<engine::GraphOwner>());
}

// The blackboard component on the object is tried only when there is no graph owner; an owner
// without a blackboard gives nullptr.
engine::Blackboard* Enemy::Blackboard() const {
    const engine::GraphOwner* graph = mGraph.get();
    return graph ? graph->blackboard() : getComponent<engine::Blackboard>();
}

void Enemy::Set(int level) {
    KeepsOneHealth = false;
    engine::Blackboard* board = Blackboard();
    if (board && board->has("IsFrozen")) board->set("IsFrozen", false);
    Level = level;
    // Graphs that summon give their summons the summoner's level.
    if (board && board->has("Level")) board->set("Level", level);
    // With Health at 100 and 8 per level, a level 5 enemy gets 100 + 8 * 5 = 140, and level 1
    // already has 108.
    const float maxHealth = static_cast<float>(Health + GlobalVariables::HealthPerLevelMultiplier * level);
    if (CharacterBar* bar = mCharacterBar.get()) {
        bar->SetCanvasVisible(true);
        bar->SetLevel(level);
        if (engine::ui::Slider* health = bar->mHealth.get()) {
            health->setMaxValue(maxHealth);
            health->setValue(maxHealth);
        }
        if (engine::ui::Slider* mana = bar->mMana.get()) {
            mana->setMaxValue(100);
            mana->setValue(100);
        }
    }
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(true);
    if (engine::Collider* collider = mCollider.get()) collider->setEnabled(true);
}

// The caller's critical flag is ignored, because takeHit makes its own draw.
void Enemy::SetDamage(float damage, Character& attacker, bool) { takeHit(damage, attacker); }

void Enemy::takeHit(float damage, Character& attacker) {
    bool critical = false;
    // The draw runs from 0 to 99 and the comparison includes the chance itself, so a chance of 3
    // is met by 0, 1, 2 and 3. An attacker without a fight hero gets no critical hit.
    if (!TutorialFlags::Instance().IsActive)
        if (const Hero* hero = attacker.FightHero()) critical = engine::Random::range(0, 100) <= hero->CritChance();
    Character::SetDamage(damage, attacker, critical);
}

void Enemy::showImmune(std::string_view text) {
    // Checked before a canvas is taken, so none is used up for a dead enemy.
    if (!IsAlive() || !FightAllowsDamage()) return;
    if (engine::GameObject* canvas = takeDamageCanvas())
        if (Damage* number = canvas->getComponent<Damage>()) number->SetImmune(std::string(text), &gameObject());
}

void Enemy::Die() {
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(false);
    if (engine::Collider* collider = mCollider.get()) collider->setEnabled(false);
    // A dead body's graph strikes and shoots no more.
    if (engine::GraphOwner* graph = mGraph.get()) graph->pauseBehaviour();
    if (engine::Animator* animator = mAnimator.get()) {
        animator->setBool("Path", false);
        animator->crossFadeInFixedTime("Die", 0.1f);
    }
    SetSelected(false);
    startRoutine(DestroyAfterDie());
    PlayDieAudio();
    if (FightRoster* fight = FightRoster::instance.get()) {
        // The enemy must leave the roster first, because the fight moves on only when no listed
        // enemy is left.
        fight->RemoveEnemy(*this);
        fight->SetNextWave();
    }
}

void Enemy::PlayDieAudio() {
    const bool orc = gameObject().name().find("Orc") != std::string::npos;
    Audio::PlayOneTime(orc ? SoundType::orc_die : SoundType::goblin_die);
}

void Enemy::FireArrow(engine::GameObject& target) {
    Character* victim = target.getComponent<Character>();
    const engine::GameObject* pivot = gameObject().find("ArrowPivot");
    if (!victim || !IsAlive() || !FightAllowsDamage()) return;
    // Without an "ArrowPivot" child the arrow starts at the enemy's own position.
    const engine::Vec3 from = pivot ? pivot->transform().position() : transform().position();
    engine::GameObject* arrow = PoolManager::Create(Content::GetObject("GoblinArrow"), from, {0.3f, 0.3f, 0.3f},
                                                    {0, 0, 0}, nullptr, "GoblinArrow");
    if (RangedObject* missile = arrow ? arrow->getComponent<RangedObject>() : nullptr)
        missile->SetTarget(*this, *victim, kArrowSpeed, kArrowDamage, kArrowHitDistance, false);
}

engine::Routine Enemy::NormalMeleeAttack() { co_return; }
engine::Routine Enemy::NormalCasterAttack() { co_return; }

}  // namespace game
