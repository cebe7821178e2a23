// One potion cooldown indicator of the fight screen: the icon of the kind that was drunk
// and the seconds left ("20s" .. "1s"). While it counts, every inventory slot of that kind
// is locked for use; when it ends (or the indicator is switched off) the kind is free again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemType.h"

namespace game {

class UseCooldownItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> _icon;    // child "Icon"
    engine::Handle<engine::ui::Text> _counter;  // child "Cooldown"
    int _cooldown = 0;                          // seconds left

    // Shows the indicator for `type`, locks that kind and counts `seconds` down; a
    // countdown already running here is replaced.
    void StartCooldown(ItemType type, int seconds);
    void SetActive(bool active);
    bool IsActive() const;
    ItemType Type() const { return mType; }

protected:
    void awake() override;
    void onDisable() override;

private:
    engine::Routine countdown();
    void unlock();

    ItemType mType = ItemType::None;
    bool mLocked = false;
    engine::RoutineHandle mRoutine;
    std::string mLabel;
};

}  // namespace game
