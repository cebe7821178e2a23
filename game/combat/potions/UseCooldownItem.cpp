#include "game/combat/potions/UseCooldownItem.h"

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/player/goods/Goods.h"
#include "game/ui/UiHelpers.h"

namespace game {

void UseCooldownItem::awake() {
    _icon = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Icon"));
    _counter = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Cooldown"));
    mLabel.reserve(8);
}

bool UseCooldownItem::IsActive() const { return gameObject().activeSelf(); }

void UseCooldownItem::SetActive(bool active) { gameObject().setActive(active); }

void UseCooldownItem::StartCooldown(ItemType type, int seconds) {
    // A kind still locked by this indicator is freed before it takes the new one.
    if (mLocked && mType != type) unlock();
    SetActive(true);
    mType = type;
    Goods::Instance().Inventory.LockUse(type);
    mLocked = true;
    if (engine::ui::Image* icon = _icon.get()) ShowIcon(*icon, EnumName(type));
    _cooldown = seconds;
    stopRoutine(mRoutine);
    mRoutine = startRoutine(countdown());
}

engine::Routine UseCooldownItem::countdown() {
    for (;;) {
        mLabel = std::to_string(_cooldown);
        mLabel += 's';
        if (engine::ui::Text* counter = _counter.get()) counter->setText(mLabel);
        if (_cooldown <= 0) break;
        co_await engine::Wait(1);
        --_cooldown;
    }
    mRoutine = {};
    unlock();
    SetActive(false);
}

void UseCooldownItem::unlock() {
    if (!mLocked) return;
    mLocked = false;
    Goods::Instance().Inventory.UnlockUse(mType);
}

// Switched off with its countdown unfinished (its routine stops with it): the kind must not
// stay locked for the rest of the fight.
void UseCooldownItem::onDisable() { unlock(); }

}  // namespace game
