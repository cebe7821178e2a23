// What the lesson's steps look up in the running scene: open panels, slots, villagers' talk
// buttons, farm plots and the fight's creatures.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ItemType.h"
#include "game/ui/ManagerUI.h"

namespace game {

class Enemy;
class FarmGround;
class HeroFight;

namespace lesson {

// The scene's panel of exactly class T is shown.
template <class T>
bool Open() {
    const T* panel = ManagerUI::GetPanel<T>();
    return panel && panel->IsShown();
}

// The first object of the active scene outside its interface named `name`, depth first (a
// warning when none is).
engine::GameObject* Named(std::string_view name);
// The object at `path` under the scene's "CanvasInterface" (a warning when none is).
engine::GameObject* InCanvas(std::string_view path);

// Slot `i` of the scene's inventory panel, or null.
engine::GameObject* InventorySlot(std::size_t i);
// The first inventory slot holding `kind`, or null.
engine::GameObject* InventorySlotOf(ItemType kind);
// The talk button over the villager named `villager` ("Character3/Canvas/Button"), or null.
engine::ui::Button* TalkButton(std::string_view villager);
// The farm's first free plot and first ripe plot, or null.
FarmGround* FirstFreePlot();
FarmGround* FirstRipePlot();
// Row `i` of the shop's offers, or null.
engine::GameObject* ShopRow(std::size_t i);
// The place in the shop's offers of the offer of `kind` (the first place when none is).
std::size_t ShopRowOf(ItemType kind);

}  // namespace lesson
}  // namespace game
