/*
 * Applies a potion's effect to the selected hero and takes the potion from the inventory. Use()
 * relies on the result of Apply(): only a true result leads to the sound and the removal. Health
 * potions restore a share of the maximum that the hero's health bar holds.
 */
#include "game/combat/potions/Potions.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/creatures/Character.h"
#include "game/creatures/CharacterBar.h"
#include "game/services/Audio.h"
#include "game/player/goods/Goods.h"

namespace game {

namespace {

float MaxHealth(const Character& hero) {
    const CharacterBar* bar = hero.mCharacterBar.get();
    const engine::ui::Slider* health = bar ? bar->mHealth.get() : nullptr;
    // Without a bar the maximum is 0 and the heal adds nothing.
    return health ? health->maxValue() : 0;
}

bool Heal(Character* hero, float share) {
    if (!hero || !hero->IsAlive()) {
        engine::Log::warning("Potion: no living hero to drink it");
        return false;
    }
    // The share is of the maximum, not of the health lost: with a maximum of 120 the large potion
    // adds 30 and the small one 18.
    hero->AddHealth(share * MaxHealth(*hero));
    return true;
}

}  // namespace

Potions& Potions::Instance() {
    static Potions instance;
    return instance;
}

bool Potions::Apply(ItemType type, Character* hero) {
    switch (type) {
        case ItemType::SmallHealthPotion: return Heal(hero, SmallHealthShare);
        case ItemType::LargeHealthPotion: return Heal(hero, LargeHealthShare);
        case ItemType::PhysicProtectionPotion: engine::Log::info("UsePhysicProtectionPotion"); return true;
        case ItemType::FireProtectionPotion: engine::Log::info("UseFireProtectionPotion"); return true;
        case ItemType::IceProtectionPotion: engine::Log::info("UseIceProtectionPotion"); return true;
        case ItemType::PoisonPotion: engine::Log::info("UsePoisonPotion"); return true;
        default: return true;  // the mana potions do nothing yet
    }
}

void Potions::Use(ItemType type) {
    // The effect comes before the removal, so a health potion refused for want of a living hero
    // stays in the inventory and makes no sound.
    if (!Apply(type, Fight::SelectedHero.get())) return;
    Audio::PlayOneTime(SoundType::potion_use);
    Goods::Instance().Inventory.RemoveOne(type);
}

}  // namespace game
