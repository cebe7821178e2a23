// The choices the autopilot makes, on what a player sees of the fight (distances on the map,
// the health bars, the potion cards and their locks), kept apart from the taps that carry
// them out so they can be checked on their own.
#pragma once

#include <span>

#include "game/core/ItemType.h"
#include "game/core/SkillState.h"

namespace game::autopilot {

// Enemies this close to the hero are already upon him (or nearly): the weakest of them is
// the one to strike first, one attacker fewer soonest.
inline constexpr float kCloseRange = 3;
// A strike lands from here without a step: the hero's own blows stop this close. (A strike
// started from farther walks the hero in first, and a crowd can keep him from ever arriving.)
inline constexpr float kStrikeReach = 1.2f;
// How far a player aims a missile or a charge: about what the fight camera shows.
inline constexpr float kSightRange = 14;
// A hero below this share of his health drinks a health potion.
inline constexpr float kPotionHealthShare = 1.0f / 3;

struct Foe {
    float distance = 0;  // from the hero
    float health = 0;    // what its health bar shows
    bool alive = true;
};

// The index of the enemy to tap: the weakest standing within kCloseRange (the nearer of two
// equally weak), else the nearest standing; -1 when none stands.
int ChooseTarget(std::span<const Foe> foes);

// What a skill's use depends on.
struct Situation {
    float healthShare = 1;             // of the hero's maximum health
    float targetDistance = -1;         // to the hero's standing target; negative: none
    bool nextHitImmune = false;        // the warrior's focus already holds
    std::span<const float> enemies;    // distances of the standing enemies from the hero

    int EnemiesWithin(float radius) const;
};

// Whether using the skill now would help: a strike or missile needs a target within reach
// of it, an area needs enemies inside it, a heal or block waits for the health to drop.
bool Helps(SkillState skill, const Situation& situation);

struct PotionCard {
    ItemType kind = ItemType::None;
    int count = 0;
    bool locked = false;  // its kind is cooling down after the last drink
};

// The health potion to drink now, or None: only below kPotionHealthShare, only a kind the
// inventory holds and that is not locked; the large one first (below a third of health
// neither can heal past the top).
ItemType PotionToDrink(float healthShare, std::span<const PotionCard> cards);

}  // namespace game::autopilot
