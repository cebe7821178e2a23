/*
 * Opens, places and closes the inventory, and hands all questions and changes about goods to the
 * list in Goods, so no counts are kept here. Opened alone it dims the screen and may stop time;
 * opened beside another panel it remembers that panel and closes it too. Hide is the full way out,
 * with the veto, the partner, the listeners and the time scale, while HideSilent closes just the
 * item card and the inventory.
 */
#include "game/village/goods/PanelInventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/Content.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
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
    // Slots are bound once; a second call does nothing. If "Items" was not found the list stays
    // empty, and a later call tries again.
    if (!mItems.empty()) return;
    engine::GameObject* holder = FindChild(gameObject(), "Items");
    if (!holder) return;
    GoodsList& goods = Goods::Instance().Inventory;
    for (std::size_t i = 0; i < holder->childCount(); ++i)
        if (Item* slot = holder->child(i)->getComponent<Item>()) {
            if (mItems.size() < goods.Size()) slot->Bind(goods, mItems.size());
            mItems.emplace_back(slot);
        }
}

void PanelInventory::Show() {
    ManagerUI::SetBlackScreen(true, mRect.get());
    SetPosition({0, -30});
    ShowSilent();
    mOpened = true;
    // Time keeps running in "City" and while the tutorial is active. Hide sets the scale back to
    // 1; HideSilent does not touch it.
    if (Player::CurrentScene() != "City" && !TutorialFlags::Instance().IsActive) engine::Time::setTimeScale(0);
}

void PanelInventory::Show(Panel& additionalPanel, engine::Vec2 position) {
    SetPosition(position);
    ShowSilent();
    mOpened = true;
    mAdditional = engine::Handle(&additionalPanel);
    // Has to follow SetPosition, as on a canvas taller than wide it overwrites the positions of
    // both panels.
    StackOnStandingScreen(additionalPanel);
    // The pair stays modal together: a dimming layer behind the other panel moves behind
    // whichever of the two comes first.
    if (ManagerUI::IsBlackScreenActive() && gameObject().siblingIndex() < additionalPanel.gameObject().siblingIndex())
        ManagerUI::SetBlackScreen(true, mRect.get());
}

void PanelInventory::StackOnStandingScreen(Panel& other) {
    engine::ui::RectTransform* own = mRect.get();
    engine::ui::RectTransform* above = other.Rect();
    const engine::ui::Canvas* canvas = own ? own->canvas() : nullptr;
    if (!above || !canvas || canvas->isWorldSpace()) return;
    const engine::Vec2 room = canvas->size();
    if (room.y <= room.x) return;  // side by side, as placed
    // Heights count from the middle of the canvas: with a height of 1280 the top is 640 - 72 =
    // 568. Panels 600 and 500 high then fit unshrunk, with their centres at 568 - 300 = 268 and
    // 568 - 600 - 8 - 250 = -290.
    const float top = room.y * 0.5f - kTopBarHeight;
    const float high = above->size().y * above->scale().y + own->size().y * own->scale().y + kStackGap;
    const float available = room.y - kTopBarHeight - kStackGap;
    if (high > available) {
        // One factor for both panels keeps their proportions to each other: 1500 needed with 1200
        // available scales each by 0.8. The heights are measured again below, because the scales
        // have changed.
        const float shrink = available / high;
        above->setScale(above->scale() * shrink);
        own->setScale(own->scale() * shrink);
    }
    const float aboveHeight = above->size().y * above->scale().y;
    const float ownHeight = own->size().y * own->scale().y;
    above->anchoredPosition = {0, top - aboveHeight * 0.5f};
    own->anchoredPosition = {0, top - aboveHeight - kStackGap - ownHeight * 0.5f};
}

void PanelInventory::Hide() {
    // The veto is asked before anything changes, so a refusal leaves the inventory, its partner
    // and the time scale untouched.
    if (ConfirmClose && !ConfirmClose()) return;
    ConfirmClose = nullptr;
    ManagerUI::SetBlackScreen(false, mRect.get());
    Panel* additional = mAdditional.get();
    // Cleared before the partner closes, so a call back into this Hide from there finds no partner
    // to close again.
    mAdditional = nullptr;
    if (additional && additional->IsShown()) additional->Hide();
    onEnd();
    if (!CloseInventory.empty() && FightFinished && FightFinished()) {
        // The loop runs over a copy, so a listener may add to or remove from CloseInventory while
        // it is called.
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

void PanelInventory::AddItem(ItemType kind, int count) { Goods::Instance().Inventory.Add(kind, count); }

bool PanelInventory::CanAddItem(ItemType kind, int count) const { return Goods::Instance().Inventory.CanAdd(kind, count); }

bool PanelInventory::CanAddItems(const std::vector<std::pair<ItemType, int>>& goods) const {
    return Goods::Instance().Inventory.CanAddAll(goods);
}

void PanelInventory::RemoveItem(ItemType kind) { Goods::Instance().Inventory.RemoveOne(kind); }

void PanelInventory::RemoveItem(const ItemData& record) {
    // SelectedIndex is -1 until a slot is clicked, and the cast below would turn that into a huge
    // index.
    if (SelectedIndex < 0) return;
    Goods::Instance().Inventory.RemoveOneAt(static_cast<std::size_t>(SelectedIndex), record);
}

bool PanelInventory::HasEmptySlots(int count) const { return Goods::Instance().Inventory.HasEmptySlots(count); }

// Finds the slot by identity, not by its goods, and returns -1 for a slot of another panel.
int PanelInventory::GetItemID(const Item& slot) const {
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i].get() == &slot) return static_cast<int>(i);
    return -1;
}

void PanelInventory::LockUseAllItemsOfType(ItemType kind) { Goods::Instance().Inventory.LockUse(kind); }

void PanelInventory::UnlockUseAllItemsOfType(ItemType kind) { Goods::Instance().Inventory.UnlockUse(kind); }

bool PanelInventory::IsUseLocked(ItemType kind) const { return Goods::Instance().Inventory.IsUseLocked(kind); }

int PanelInventory::CountOf(ItemType kind) const { return Goods::Instance().Inventory.CountOf(kind); }

}  // namespace game
