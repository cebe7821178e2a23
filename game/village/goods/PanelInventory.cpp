#include "game/village/goods/PanelInventory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/Content.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelPreview.h"

namespace game {

PanelInventory* PanelInventory::Find() { return ManagerUI::GetPanel<PanelInventory>(); }

void PanelInventory::Awake() {
    Panel::Awake();
    CollectSlots();
    mTitle = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Title/Text"));
}

void PanelInventory::Start() {
    if (auto* t = mTitle.get()) t->setText(Language::GetString(TranslateState::Inventory));
}

void PanelInventory::CollectSlots() {
    if (!mItems.empty()) return;
    engine::GameObject* holder = FindChild(gameObject(), "Items");
    if (!holder) return;
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (Item* slot = holder->child(i)->getComponent<Item>()) {
            slot->Slot = SlotType::None;
            mItems.emplace_back(slot);
        }
}

void PanelInventory::Show() {
    ManagerUI::SetBlackScreen(true, mRect.get());
    SetPosition({0, -30});
    ShowSilent();
    mOpened = true;
    if (Player::CurrentScene() != "City" && !TutorialFlags::Instance().IsActive) engine::Time::setTimeScale(0);
}

void PanelInventory::Show(Panel& additionalPanel, engine::Vec2 position) {
    SetPosition(position);
    ShowSilent();
    mOpened = true;
    mAdditional = engine::Handle(&additionalPanel);
    // The pair stays modal together: a dimming layer behind the other panel moves behind
    // whichever of the two comes first.
    if (ManagerUI::IsBlackScreenActive() && gameObject().siblingIndex() < additionalPanel.gameObject().siblingIndex())
        ManagerUI::SetBlackScreen(true, mRect.get());
}

void PanelInventory::Hide() {
    if (ConfirmClose && !ConfirmClose()) return;
    ConfirmClose = nullptr;
    ManagerUI::SetBlackScreen(false, mRect.get());
    Panel* additional = mAdditional.get();
    mAdditional = nullptr;
    if (additional && additional->IsShown()) additional->Hide();
    onEnd();
    if (!CloseInventory.empty() && FightFinished && FightFinished()) {
        auto listeners = CloseInventory;
        for (auto& f : listeners)
            if (f) f();
    }
    engine::Time::setTimeScale(1);
}

void PanelInventory::HideSilent() {
    // Only an inventory that was open has a card of its own to close (this also runs when
    // the panel is created, before the card has woken).
    if (mOpened)
        if (PanelPreview* preview = ManagerUI::GetPanel<PanelPreview>()) preview->HideSilent();
    onEnd();
}

void PanelInventory::onEnd() {
    mOpened = false;
    Panel::HideSilent();
}

void PanelInventory::AddItem(ItemType kind, int count) {
    const ItemData* record = Content::GetItemData(kind);
    if (!record) return;
    for (int unit = 0; unit < count; ++unit) {
        Item* stack = nullptr;
        if (record->Stackable)
            for (auto& h : mItems)
                if (Item* s = h.get(); s && s->Kind() == kind && s->Count < Item::MaxStack) {
                    stack = s;
                    break;
                }
        if (stack) {
            stack->AddCount(1);
            continue;
        }
        Item* empty = nullptr;
        for (auto& h : mItems)
            if (Item* s = h.get(); s && s->IsEmpty()) {
                empty = s;
                break;
            }
        if (!empty) return;  // no place left: callers test CanAddItem first
        empty->Set(record, 1);
    }
}

bool PanelInventory::CanAddItem(ItemType kind, int count) const {
    if (count <= 0) return false;
    const ItemData* record = Content::GetItemData(kind);
    if (!record) return false;
    int room = 0;
    for (const auto& h : mItems) {
        const Item* s = h.get();
        if (!s) continue;
        if (s->IsEmpty()) room += record->Stackable ? Item::MaxStack : 1;
        else if (record->Stackable && s->Kind() == kind) room += Item::MaxStack - s->Count;
    }
    return room >= count;
}

bool PanelInventory::CanAddItems(const std::vector<std::pair<ItemType, int>>& goods) const {
    struct Place {
        ItemType kind;
        int count;
    };
    std::vector<Place> places;
    places.reserve(mItems.size());
    for (const auto& h : mItems)
        if (const Item* s = h.get()) places.push_back({s->IsEmpty() ? ItemType::None : s->Kind(), s->IsEmpty() ? 0 : s->Count});
    for (const auto& [kind, count] : goods) {
        const ItemData* record = Content::GetItemData(kind);
        if (!record || count <= 0) return false;
        for (int unit = 0; unit < count; ++unit) {
            Place* target = nullptr;
            if (record->Stackable)
                for (Place& p : places)
                    if (p.kind == kind && p.count < Item::MaxStack) {
                        target = &p;
                        break;
                    }
            if (!target)
                for (Place& p : places)
                    if (p.kind == ItemType::None) {
                        target = &p;
                        p.kind = kind;
                        break;
                    }
            if (!target) return false;
            ++target->count;
        }
    }
    return true;
}

void PanelInventory::RemoveItem(ItemType kind) {
    for (auto& h : mItems)
        if (Item* s = h.get(); s && s->Kind() == kind) {
            if (s->Count <= 1) s->SetEmpty();
            else s->AddCount(-1);
            return;
        }
}

void PanelInventory::RemoveItem(const ItemData& record) {
    if (SelectedIndex < 0 || SelectedIndex >= static_cast<int>(mItems.size())) return;
    Item* s = mItems[static_cast<std::size_t>(SelectedIndex)].get();
    if (!s || s->Data != &record) return;
    if (s->Count < 2) s->SetEmpty();
    else s->AddCount(-1);
}

bool PanelInventory::HasEmptySlots(int count) const {
    int empty = 0;
    for (const auto& h : mItems)
        if (const Item* s = h.get(); s && s->IsEmpty()) ++empty;
    return empty >= count;
}

int PanelInventory::GetItemID(const Item& slot) const {
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].get() == &slot) return static_cast<int>(i);
    return -1;
}

void PanelInventory::LockUseAllItemsOfType(ItemType kind) {
    if (!IsUseLocked(kind)) mLockedKinds.push_back(kind);
    for (auto& h : mItems)
        if (Item* s = h.get(); s && s->Kind() == kind) s->IsCooldown = true;
}

void PanelInventory::UnlockUseAllItemsOfType(ItemType kind) {
    std::erase(mLockedKinds, kind);
    for (auto& h : mItems)
        if (Item* s = h.get(); s && s->Kind() == kind) s->IsCooldown = false;
}

bool PanelInventory::IsUseLocked(ItemType kind) const {
    return std::find(mLockedKinds.begin(), mLockedKinds.end(), kind) != mLockedKinds.end();
}

int PanelInventory::CountOf(ItemType kind) const {
    int n = 0;
    for (const auto& h : mItems)
        if (const Item* s = h.get(); s && s->Kind() == kind) n += s->Count;
    return n;
}

}  // namespace game
