/*
 * Links potion use in the goods screens to the running fight through static hooks, and hands out
 * the cooldown indicators. Awake collects and hides the indicators, then installs the hooks;
 * onDestroy removes them if this panel still owns them. A cooldown request looks up the current
 * panel, which passes it to the first indicator that is switched off.
 */
#include "game/combat/potions/PanelUseCooldown.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/combat/FightRoster.h"
#include "game/combat/potions/Potions.h"
#include "game/core/ItemAction.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"

namespace game {

namespace {

// The panel whose hooks are installed: a later battle scene's panel may wake before this
// one is destroyed, and must keep its own.
engine::Handle<PanelUseCooldown> sInstalled;

// With no fight roster in the scene the answer is false, the same as for a fight still running.
bool FightFinished() {
    const FightRoster* fight = FightRoster::instance.get();
    return fight && fight->IsFinished();
}

}  // namespace

PanelUseCooldown* PanelUseCooldown::Find() { return ManagerUI::GetPanel<PanelUseCooldown>(); }

void PanelUseCooldown::Awake() {
    TakeRect();
    std::vector<UseCooldownItem*> items;
    gameObject().getComponentsInChildren(items, true);
    for (UseCooldownItem* item : items) {
        _useCooldownItemArray.emplace_back(item);
        // Switched off means idle: StartCooldown looks for such an indicator, and an indicator
        // switches itself off when its countdown ends.
        item->SetActive(false);
    }
    ItemAction::UsePotion = [](ItemType type) { Potions::Instance().Use(type); };
    // The panel is looked up on each call instead of captured, so the hook holds no pointer to a
    // destroyed one. Seconds are rounded to the nearest whole number, 19.6 to 20.
    PanelPreview::StartUseCooldown = [](ItemType type, float seconds) {
        if (PanelUseCooldown* panel = Find()) panel->StartCooldown(type, static_cast<int>(std::lround(seconds)));
    };
    PanelInventory::FightFinished = FightFinished;
    sInstalled = engine::Handle(this);
}

void PanelUseCooldown::onDestroy() {
    if (sInstalled.get() != this) return;
    sInstalled = nullptr;
    ItemAction::UsePotion = nullptr;
    PanelPreview::StartUseCooldown = nullptr;
    PanelInventory::FightFinished = nullptr;
}

void PanelUseCooldown::StartCooldown(ItemType type, int seconds) {
    for (auto& h : _useCooldownItemArray)
        if (UseCooldownItem* item = h.get(); item && !item->IsActive()) {
            item->StartCooldown(type, seconds);
            return;
        }
}

}  // namespace game
