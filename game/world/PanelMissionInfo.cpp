/*
 * Shows one mission's details and starts it. Awake binds the widgets, Set stores the mission and
 * writes its texts, then SetDroplist merges the drops of its enemies into the slots; onFight hands
 * the stored mission's waves, ID and map to WorldRoad. The mission is kept as a plain pointer, so
 * the record must outlive its use here.
 */
#include "game/world/PanelMissionInfo.h"

#include <vector>

#include "game/core/Content.h"
#include "game/core/Mission.h"
#include "game/core/text/Language.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldRoad.h"

namespace game {

namespace {

// Gathers texts depth first, an object before its children and siblings in scene order. That order
// decides which text becomes which entry of _info.
void collectTexts(engine::GameObject& o, std::vector<engine::ui::Text*>& out) {
    if (auto* t = o.getComponent<engine::ui::Text>()) out.push_back(t);
    for (std::size_t i = 0; i < o.childCount(); ++i) collectTexts(*o.child(i), out);
}

void setText(const engine::Handle<engine::ui::Text>& h, const std::string& value) {
    if (engine::ui::Text* t = h.get()) t->setText(value);
}

}  // namespace

void PanelMissionInfo::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    _title = engine::Handle(FindPart<engine::ui::Text>(self, "Title/Text"));
    if (engine::GameObject* info = FindChild(self, "Info")) {
        std::vector<engine::ui::Text*> texts;
        // The walk starts at the children, so a text on "Info" itself is not taken for the
        // location line.
        for (std::size_t i = 0; i < info->childCount(); ++i) collectTexts(*info->child(i), texts);
        // Bounded by both sizes: extra texts are ignored, and with too few the remaining handles
        // stay empty, which setText skips.
        for (std::size_t i = 0; i < _info.size() && i < texts.size(); ++i) _info[i] = engine::Handle(texts[i]);
    }
    InitDropItems();
    engine::Handle<PanelMissionInfo> h(this);
    if (auto* fight = FindPart<engine::ui::Button>(self, "Fight"))
        fight->onClick.add([h] {
            if (PanelMissionInfo* p = h.get()) p->onFight();
        });
    if (auto* close = FindPart<engine::ui::Button>(self, "ButtonClose"))
        close->onClick.add([h] {
            if (PanelMissionInfo* p = h.get()) p->Hide();
        });
}

void PanelMissionInfo::InitDropItems() { GatherDropSlots(gameObject().find("Items"), mItems); }

TranslateState PanelMissionInfo::GetLocationTranslate() const {
    if (!mMission) return TranslateState::None;
    switch (mMission->Map) {
        case MapType::Desert: return TranslateState::Desert;
        case MapType::Forest: return TranslateState::Forest;
        case MapType::IceMap: return TranslateState::IceMap;
        default: return TranslateState::None;
    }
}

void PanelMissionInfo::Set(Mission& mission) {
    // Stored first because GetLocationTranslate and SetDroplist work from mMission, not from the
    // argument.
    mMission = &mission;
    // IDs count from 0 and players from 1, so mission 0 is shown as number 1.
    setText(_title, Language::GetString(TranslateState::MissionNumber, mission.ID + 1));
    const TranslateState location = GetLocationTranslate();
    setText(_info[0], Language::GetString(TranslateState::MissionLocation,
                                          location == TranslateState::None ? std::string() : Language::GetString(location)));
    setText(_info[1], Language::GetString(TranslateState::MissionWaves, mission.WavesCount()));
    setText(_info[2], Language::GetString(TranslateState::MissionEnemiesCount, mission.EnemiesCount()));
    const std::array<int, 2> levels = mission.MinMaxLevel();
    setText(_info[3], Language::GetString(TranslateState::MissionEnemiesLevel, levels[0], levels[1]));
    SetDroplist();
}

void PanelMissionInfo::ClearDropList() { ClearDropSlots(mItems); }

void PanelMissionInfo::AddItem(ItemType item, int chance) {
    // If one enemy drops an item at 30 and a later one lists it at 50, the slot keeps 30; chances
    // are neither added up nor raised.
    if (SlotWith(mItems, item)) return;  // each kind once, with the chance it was first listed with
    Item* slot = FirstEmptySlot(mItems);
    const ItemData* record = Content::GetItemData(item);
    if (!slot || !record) return;
    slot->Set(record, 1);
    slot->DropChance = chance;
}

void PanelMissionInfo::SetDroplist() {
    ClearDropList();
    if (mMission && Content::DropData)
        for (EnemyType enemy : mMission->GetEnemies())
            for (const ItemDrop& drop : Content::DropData->GetItems(enemy)) AddItem(drop.ItemType, drop.DropChance);
    // Runs after the filling so that it sees the final contents. Unused slots are hidden, and
    // slots hidden for an earlier mission with fewer drops come back when they hold something
    // again.
    for (const auto& h : mItems)
        if (Item* slot = h.get()) slot->gameObject().setActive(!slot->IsEmpty());
}

void PanelMissionInfo::onFight() {
    // Before the first Set there is no mission, and a tap on "Fight" does nothing.
    if (mMission) WorldRoad::StartFight(mMission->Waves, mMission->ID, mMission->Map);
}

}  // namespace game
