/*
 * Puts a resistance test in front of the enemy rule: SetDamage asks the concrete kind about the
 * attacking hero and either floats its text or passes the hit to takeHit.
 */
#include "game/combat/EnemyImmune.h"

#include "game/core/HeroData.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"

namespace game {

void ImmuneEnemy::SetDamage(float damage, Character& attacker, bool) {
    const Hero* hero = attacker.FightHero();
    // An attacker without a hero or hero data counts as not immune and hits normally.
    if (hero && hero->mData && IsImmuneTo(*hero->mData)) {
        showImmune(Language::GetString(ImmuneText()));
        return;
    }
    takeHit(damage, attacker);
}

bool EnemyFrostImmune::IsImmuneTo(const HeroData& attacker) const {
    return attacker.mAttackType == HeroAttackType::Physic || attacker.mAttackType == HeroAttackType::MagicFrost;
}

bool EnemyMagicImmune::IsImmuneTo(const HeroData& attacker) const {
    // Decided by hero type, whatever the attack type.
    return attacker.mType == HeroType::Talven || attacker.mType == HeroType::Agammer;
}

bool EnemyPhysicImmune::IsImmuneTo(const HeroData& attacker) const {
    return attacker.mAttackType == HeroAttackType::Physic;
}

}  // namespace game
