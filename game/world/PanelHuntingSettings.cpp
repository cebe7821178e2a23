/*
 * Prepares a hunt from the kind, description and map given to Set, which stores them and rebuilds
 * the drop list. Show puts the count back to 1; OnFight reads it, cuts it into random small waves
 * and hands them with the stored map to WorldRoad. The widgets are looked up in Awake and kept as
 * handles tested at each use, so a scene lacking one loses that part while the rest works. Set
 * must come before a fight, since _type and _map are None until then.
 */
#include "game/world/PanelHuntingSettings.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/text/Language.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldRoad.h"

namespace game {

void PanelHuntingSettings::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    _countSelector = engine::Handle(FindPart<CountSelector>(self, "CountSelector"));
    _fightButton = engine::Handle(FindPart<engine::ui::Button>(self, "FightButton"));
    _enemyIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Enemy/Frame/Icon"));
    _description = engine::Handle(FindPart<engine::ui::Text>(self, "Enemy/Character/Details/Frame/Description"));
    InitDropItems();
    engine::Handle<PanelHuntingSettings> h(this);
    // Plus and Minus keep the count between 1 and 20.
    if (CountSelector* counter = _countSelector.get()) counter->Init();
    if (auto* fight = _fightButton.get())
        fight->onClick.add([h] {
            if (PanelHuntingSettings* p = h.get()) p->OnClickFight();
        });
    if (auto* close = FindPart<engine::ui::Button>(self, "ButtonClose"))
        close->onClick.add([h] {
            if (PanelHuntingSettings* p = h.get()) p->Hide();
        });
}

void PanelHuntingSettings::InitDropItems() { GatherDropSlots(gameObject().find("Enemy/FrameDrop/Items"), mItems); }

void PanelHuntingSettings::Show() {
    if (CountSelector* c = _countSelector.get()) c->SetCount(1);
    Panel::Show();
}

void PanelHuntingSettings::SetCountButtonActive(bool state) {
    if (CountSelector* c = _countSelector.get()) {
        // The count goes back to 1 before the selector is hidden, so it does not reappear with an
        // old number.
        if (!state) c->SetCount(1);
        c->gameObject().setActive(state);
    }
}

void PanelHuntingSettings::Set(EnemyType type, TranslateState description, MapType map) {
    // Stored before anything else because SetDroplist below reads _type; _map waits for OnFight.
    _type = type;
    _map = map;
    if (engine::ui::Text* t = _description.get()) t->setText(Language::GetString(description));
    if (engine::ui::Image* icon = _enemyIcon.get()) {
        icon->setSprite("Icons/Enemy128/" + EnumName(type));
        icon->setNativeSize();
    }
    SetDroplist();
}

void PanelHuntingSettings::ClearDropList() { ClearDropSlots(mItems); }

void PanelHuntingSettings::AddItem(ItemType item, int chance) {
    const ItemData* record = Content::GetItemData(item);
    if (!record) return;
    // Slots are filled with a count of 1, so a stackable item already listed is skipped here and
    // keeps its first chance, while one that does not stack takes a further slot for each drop
    // record.
    if (const Item* listed = SlotWith(mItems, item); listed && listed->Count < 10 && record->Stackable) return;
    Item* slot = FirstEmptySlot(mItems);
    if (!slot) return;
    slot->Set(record, 1);
    slot->DropChance = chance;
}

void PanelHuntingSettings::SetDroplist() {
    ClearDropList();  // empty slots stay visible, showing their empty look
    if (Content::DropData)
        for (const ItemDrop& drop : Content::DropData->GetItems(_type)) AddItem(drop.ItemType, drop.DropChance);
}

void PanelHuntingSettings::SplitIntoWaves(int count, std::vector<int>& sizes) {
    sizes.clear();
    while (count > 0) {
        if (count < kMaxWave) {
            sizes.push_back(count);
            break;
        }
        // At least kMaxWave enemies are left here, so the draw cannot exceed the rest. For 7,
        // draws of 3 and 2 leave 2, which the branch above adds as the last wave: 3, 2, 2.
        const int k = engine::Random::range(1, kMaxWave + 1);
        sizes.push_back(k);
        count -= k;
    }
}

void PanelHuntingSettings::OnClickFight() { OnFight(); }

void PanelHuntingSettings::OnFight() {
    // The selector counts only while its object is active; hidden or missing, it gives one enemy.
    const CountSelector* c = _countSelector.get();
    // A dragon is always fought alone.
    const int count = c && c->gameObject().activeSelf() ? std::clamp(c->Count(), CountSelector::kMin, CountSelector::kMax) : 1;
    SplitIntoWaves(count, _waveRandomCount);
    _waves.clear();
    for (int k : _waveRandomCount) _waves.emplace_back(_type, k);
    WorldRoad::StartFight(_waves, -1, _map);
}

std::string PanelHuntingSettings::GetMapName(MapType type) { return BattleSceneName(type); }

}  // namespace game
