/*
 * Rolls the drops of a fight into item slots, moves them to the player's goods and has a say in
 * whether the inventory may close. Awake collects the slots, which must be there before Show rolls
 * into them through RollLoot and AddItem. Show also hooks ConfirmLeave into the inventory, so
 * closing it runs through this panel as long as loot is left.
 */
#include "game/world/results/PanelLoot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/combat/Fight.h"
#include "game/core/Content.h"
#include "game/core/DropData.h"
#include "game/core/text/Language.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInfo.h"
#include "game/player/goods/Goods.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

void PanelLoot::Awake() {
    Panel::Awake();
    mItemHandler = engine::Handle(FindChild(gameObject(), "Items"));
    if (engine::GameObject* holder = mItemHandler.get())
        for (std::size_t i = 0; i < holder->childCount(); ++i)
            if (Item* slot = holder->child(i)->getComponent<Item>()) {
                slot->Slot = SlotType::None;
                mItems.emplace_back(slot);
            }
    if (auto* take = FindPart<engine::ui::Button>(gameObject(), "TakeAll"))
        take->onClick.add([h = engine::Handle<PanelLoot>(this)] {
            if (PanelLoot* p = h.get()) p->GetAll();
        });
}

void PanelLoot::Show() {
    GetRandomLoot();
    Panel::Show();
    SetPosition({-280, 0});
    mLeaveConfirmed = false;
    // The inventory keeps this callback, so both panels are held by handle. If either is gone, or
    // the loot is not shown, the answer is true and the inventory is not held back.
    if (PanelInventory* inventory = PanelInventory::Find())
        inventory->ConfirmClose = [h = engine::Handle<PanelLoot>(this), i = engine::Handle<PanelInventory>(inventory)] {
            PanelLoot* loot = h.get();
            PanelInventory* inv = i.get();
            return !loot || !inv || !loot->IsShown() || loot->ConfirmLeave(*inv);
        };
}


void PanelLoot::GetRandomLoot() {
    if (mRolled) return;
    RollLoot(Fight::EnemyTypes);
}

void PanelLoot::RollLoot(const std::vector<EnemyType>& enemies) {
    // Set before the table is checked, so a fight without a table also counts as rolled and is not
    // tried again by GetRandomLoot.
    mRolled = true;
    const DropDataList* table = Content::DropData;
    if (!table) {
        engine::Log::error("No drop table: the fight drops nothing");
        return;
    }
    // Each entry is rolled on its own, so one enemy can drop several items or none, and two
    // enemies of one type roll twice. The roll runs from 0 to 100: a DropChance of 25 drops at 25
    // or below.
    for (EnemyType enemy : enemies)
        for (const ItemDrop& drop : table->GetItems(enemy))
            if (engine::Random::range(0.0f, 1.0f) * 100.0f <= static_cast<float>(drop.DropChance)) AddItem(drop.ItemType);
}

void PanelLoot::AddItem(ItemType item) {
    const ItemData* record = Content::GetItemData(item);
    if (!record) return;
    Item* stack = nullptr;
    Item* empty = nullptr;
    // One pass finds both candidates. A stack at MaxLootStack is passed over, so 12 units of one
    // stackable item end up as 10 in one slot and 2 in the next empty one.
    for (auto& h : mItems) {
        Item* slot = h.get();
        if (!slot) continue;
        if (!stack && slot->Kind() == item && slot->Count < MaxLootStack) stack = slot;
        if (!empty && slot->IsEmpty()) empty = slot;
    }
    if (stack && record->Stackable) {
        stack->AddCount(1);
        return;
    }
    if (empty) empty->Set(record, 1);
}

void PanelLoot::GetAll() {
    GoodsList& inventory = Goods::Instance().Inventory;
    bool full = false, moved = false;
    for (auto& h : mItems) {
        Item* slot = h.get();
        if (!slot || slot->IsEmpty()) continue;
        // A slot moves whole or not at all: the full count is tested first. A refusal does not end
        // the loop, because a later slot may still fit.
        if (inventory.CanAdd(slot->Kind(), slot->Count)) {
            inventory.Add(slot->Kind(), slot->Count);
            slot->SetEmpty();
            moved = true;
        } else {
            engine::Log::error("Inventory full");
            full = true;
        }
    }
    if (moved) Audio::PlayOneTime(SoundType::item_equipment);
    if (full) PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
}

bool PanelLoot::HasLoot() const {
    for (const auto& h : mItems)
        if (const Item* slot = h.get(); slot && !slot->IsEmpty()) return true;
    return false;
}

bool PanelLoot::ConfirmLeave(PanelInventory& inventory) {
    if (mLeaveConfirmed || !HasLoot()) return true;
    PanelQuestion* question = ManagerUI::GetPanel<PanelQuestion>();
    if (!question) return true;
    // The question falls back to the pair's dimming layer, behind whichever comes first.
    Panel& first = inventory.gameObject().siblingIndex() < gameObject().siblingIndex() ? static_cast<Panel&>(inventory) : *this;
    question->Set(
        Language::GetString(TranslateState::LeaveLootQuestion),
        [h = engine::Handle<PanelLoot>(this), i = engine::Handle<PanelInventory>(&inventory),
         q = engine::Handle<PanelQuestion>(question)] {
            if (PanelQuestion* ask = q.get()) ask->Hide();
            // Must be set before the inventory is hidden: if closing asks ConfirmLeave again, it
            // now answers true instead of putting the question a second time.
            if (PanelLoot* loot = h.get()) loot->mLeaveConfirmed = true;
            if (PanelInventory* inv = i.get()) inv->Hide();
        },
        nullptr, first.Rect());
    question->gameObject().setAsLastSibling();
    question->Show();
    return false;
}

}  // namespace game
