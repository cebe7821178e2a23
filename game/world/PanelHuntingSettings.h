// Preparing a hunt: the hunted kind's picture, description and drops, how many to fight
// (1 to 20; hidden for the dragons, who are always fought alone) and "FightButton", which
// splits the count into waves of one to three and starts the hunt on the kind's map.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnemyType.h"
#include "game/core/ItemType.h"
#include "game/core/MapType.h"
#include "game/core/Wave.h"
#include "game/core/text/TranslateState.h"
#include "game/ui/Panel.h"
#include "game/village/shop/CountSelector.h"
#include "game/world/DropSlots.h"

namespace game {

class PanelHuntingSettings : public Panel {
public:
    static constexpr int kMaxWave = 3;  // enemies in one hunting wave, at most

    engine::Handle<CountSelector> _countSelector;
    engine::Handle<engine::ui::Button> _fightButton;
    std::vector<int> _waveRandomCount;
    std::vector<Wave> _waves;
    EnemyType _type = EnemyType::None;
    MapType _map = MapType::None;
    engine::Handle<engine::ui::Image> _enemyIcon;
    engine::Handle<engine::ui::Text> _description;
    DropSlotList mItems;

    void Set(EnemyType type, TranslateState description, MapType map);
    // The count starts at 1 every time the panel opens.
    void Show() override;
    void SetCountButtonActive(bool state);
    void OnClickFight();
    void OnFight();
    static std::string GetMapName(MapType type);

    void SetDroplist();
    void ClearDropList();
    void AddItem(ItemType item, int chance);
    void InitDropItems();

    // Splits `count` enemies into wave sizes of 1 to 3 (a rest below 3 is one wave).
    static void SplitIntoWaves(int count, std::vector<int>& sizes);

protected:
    void Awake() override;
};

}  // namespace game
