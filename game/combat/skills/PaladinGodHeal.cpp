/*
 * Heals the living heroes of the fight together in one frame, with no skill target needed. The
 * cooldown, animation and sound start a frame after the use begins, just before the healing.
 */
#include "game/combat/skills/PaladinGodHeal.h"

#include "engine/particles/ParticleSystem.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/skills/SkillActions.h"

namespace game {

using namespace skills;

namespace {
// The amount comes from the magic power of the paladin, not of the healed hero, and Multiplier()
// is called for each hero, so amounts can differ. The glow is optional: a hero without one is
// healed all the same.
void Heal(Character& owner, Character& hero) {
    if (!hero.IsAlive()) return;
    if (engine::GameObject* glow = hero.gameObject().find("GodHealEffect"))
        if (auto* particles = glow->getComponent<engine::ParticleSystem>()) particles->play(true);
    hero.AddHealth(static_cast<float>(Trunc(Multiplier() * MagicPower(owner))));
}
}  // namespace

engine::Routine PaladinGodHeal::Use() {
    Character& owner = *Owner().get();
    const std::uint32_t use = CurrentUse(owner);
    co_await engine::NextFrame();
    owner.StartCooldown();
    owner.PlayAnimation("Attack_1", 0.1f);
    Sound(SoundType::pal_heal);
    // Every hero of the fight; outside a fight's hero list, the paladin alone.
    const Fight* fight = Fight::instance.get();
    if (fight && !fight->mHero.empty()) {
        for (const auto& handle : fight->mHero)
            if (HeroFight* hero = handle.get()) Heal(owner, *hero);
    } else {
        Heal(owner, owner);
    }
    EndOwnUse(owner, use, true);
}

}  // namespace game
