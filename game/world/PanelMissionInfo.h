// The details of one mission, opened from its marker: its number, location, waves, enemy
// count, level range and what its enemies may drop (each kind once, with its chance); a tap
// on a dropped item opens its card with the chance. "Fight" starts the mission.
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ItemType.h"
#include "game/core/text/TranslateState.h"
#include "game/ui/Panel.h"
#include "game/world/DropSlots.h"

namespace game {

class Mission;

class PanelMissionInfo : public Panel {
public:
    Mission* mMission = nullptr;  // the mission shown (registry records live for the run)
    engine::Handle<engine::ui::Text> _title;
    std::array<engine::Handle<engine::ui::Text>, 4> _info;  // location, waves, enemies, levels
    DropSlotList mItems;

    void Set(Mission& mission);
    // The text key of the mission's map name (None for a map without a name).
    TranslateState GetLocationTranslate() const;
    void SetDroplist();
    // Lists `item` with `chance` unless it is listed already or no slot is free.
    void AddItem(ItemType item, int chance);
    void ClearDropList();
    void InitDropItems();
    // Starts the mission shown.
    void onFight();

protected:
    void Awake() override;
};

}  // namespace game
