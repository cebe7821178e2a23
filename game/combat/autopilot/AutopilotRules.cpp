/*
 * Pure decision rules: each function works only on the values it is given and keeps no state
 * between calls. The autopilot measures the fight, passes the figures in, and turns the returned
 * index, flag or potion kind into taps.
 */
#include "game/combat/autopilot/AutopilotRules.h"

namespace game::autopilot {

// One pass keeps two candidates. With (distance 2.5, health 40), (1, 40) and (8, 5), the third is
// out of close range and the first two tie on health, so the nearer one, index 1, is returned.
int ChooseTarget(std::span<const Foe> foes) {
    int nearest = -1, weakestClose = -1;
    for (int i = 0; i < static_cast<int>(foes.size()); ++i) {
        const Foe& f = foes[static_cast<std::size_t>(i)];
        if (!f.alive) continue;
        if (nearest < 0 || f.distance < foes[static_cast<std::size_t>(nearest)].distance) nearest = i;
        if (f.distance > kCloseRange) continue;
        const Foe* best = weakestClose < 0 ? nullptr : &foes[static_cast<std::size_t>(weakestClose)];
        if (!best || f.health < best->health || (f.health == best->health && f.distance < best->distance)) weakestClose = i;
    }
    return weakestClose >= 0 ? weakestClose : nearest;
}

int Situation::EnemiesWithin(float radius) const {
    int n = 0;
    for (float d : enemies)
        if (d < radius) ++n;
    return n;
}

bool Helps(SkillState skill, const Situation& s) {
    // No target is stored as a negative distance, which would pass the upper-limit tests below
    // without this check.
    const bool target = s.targetDistance >= 0;
    const bool close = target && s.targetDistance <= kStrikeReach;
    const bool seen = target && s.targetDistance <= kSightRange;
    switch (skill) {
        case SkillState::WarriorHit:
        case SkillState::PaladinHolyAttack:
        case SkillState::RogueFastAttack: return close;
        case SkillState::RogueThrow:
        case SkillState::MageFrostBolt:
        case SkillState::MageFireBall:
        case SkillState::MageMeteorStrike: return seen;
        case SkillState::WarriorCharge: return seen && s.targetDistance > 2;  // refused from too close
        case SkillState::WarriorFocus: return !s.nextHitImmune && s.EnemiesWithin(kCloseRange) > 0;
        case SkillState::RogueAreaAttack: return s.EnemiesWithin(1.5f) > 0;
        case SkillState::MageFrostArea: return s.EnemiesWithin(4) > 0;
        case SkillState::MageFireWave: return s.EnemiesWithin(3.5f) > 0;
        case SkillState::MageIceBlock: return s.healthShare < 0.5f && s.EnemiesWithin(kCloseRange) > 0;
        case SkillState::PaladinHolyEnergy: return !s.enemies.empty();
        case SkillState::PaladinGodHeal: return s.healthShare < 0.75f;
        // A skill without a case here is never chosen.
        default: return false;
    }
}

ItemType PotionToDrink(float healthShare, std::span<const PotionCard> cards) {
    if (healthShare >= kPotionHealthShare) return ItemType::None;
    // Looping over kinds outside the cards puts the large potion first whatever order the cards
    // come in.
    for (ItemType kind : {ItemType::LargeHealthPotion, ItemType::SmallHealthPotion})
        for (const PotionCard& c : cards)
            if (c.kind == kind && c.count > 0 && !c.locked) return kind;
    return ItemType::None;
}

}  // namespace game::autopilot
