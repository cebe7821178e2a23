// The enemy kinds that shrug off some heroes' hits: the hit floats a resistance text and
// does nothing else; every other hit follows the enemy rule.
//   EnemyFrostImmune   physical and frost attackers  "Resistance"
//   EnemyMagicImmune   the two mages                 "Magic resistance"
//   EnemyPhysicImmune  physical attackers            "Physical resistance"
#pragma once

#include "game/combat/Enemy.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct HeroData;

// The shared frame: which attackers are shrugged off and with which text.
class ImmuneEnemy : public Enemy {
public:
    void SetDamage(float damage, Character& attacker, bool critical) override;

protected:
    virtual bool IsImmuneTo(const HeroData& attacker) const = 0;
    virtual TranslateState ImmuneText() const = 0;
};

class EnemyFrostImmune : public ImmuneEnemy {
protected:
    bool IsImmuneTo(const HeroData& attacker) const override;
    TranslateState ImmuneText() const override { return TranslateState::Immune; }
};

class EnemyMagicImmune : public ImmuneEnemy {
protected:
    bool IsImmuneTo(const HeroData& attacker) const override;
    TranslateState ImmuneText() const override { return TranslateState::MagicImmune; }
};

class EnemyPhysicImmune : public ImmuneEnemy {
protected:
    bool IsImmuneTo(const HeroData& attacker) const override;
    TranslateState ImmuneText() const override { return TranslateState::PhysicImmune; }
};

}  // namespace game
