/*
 * Runs the shop panel, switching between its buy and sell tabs and filling the offer list. Awake
 * resolves the widgets by child path into handles, and the other methods test a handle before
 * using it, so a missing child disables just its own part. Set adds the rows, Show opens the panel
 * on the buy tab, and the tab buttons lead to onBuyTab and onSellTab, which move the panel and
 * switch its close button.
 */
#include "game/village/PanelBuy.h"

#include "engine/core/GameObject.h"
#include "game/core/text/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiFind.h"

namespace game {

namespace {
// The limit itself still fits: nine offers leave scrolling off, ten turn it on.
constexpr std::size_t kRowsWithoutScrolling = 9;
}

void PanelBuy::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    mBuyTab = engine::Handle<engine::GameObject>(FindChild(self, "BuyTab"));
    mSellTab = engine::Handle<engine::GameObject>(FindChild(self, "SellTab"));
    mContent = FindPart<engine::ui::RectTransform>(self, "BuyTab/ScrollView/Viewport/Content");
    _scrollRect = FindPart<engine::ui::ScrollRect>(self, "BuyTab/ScrollView");
    mSellContent = FindPart<engine::ui::RectTransform>(self, "SellTab/ScrollView/SellViewport/Content");
    mSellInfo = engine::Handle<engine::GameObject>(FindChild(self, "SellTab/ScrollView/SellViewport/Info"));
    mSellGold = FindPart<engine::ui::Text>(self, "SellTab/Gold/Count");
    mSell = FindPart<engine::ui::Button>(self, "SellTab/ButtonSell");
    mClose = FindPart<engine::ui::Button>(self, "ButtonClose");
    engine::Handle<PanelBuy> h(this);
    if (auto* close = mClose.get()) close->onClick.add([h] {
        if (PanelBuy* p = h.get()) p->Hide();
    });
    if (auto* b = FindPart<engine::ui::Button>(self, "Tabs/Buy")) b->onClick.add([h] {
        if (PanelBuy* p = h.get()) p->onBuyTab();
    });
    if (auto* b = FindPart<engine::ui::Button>(self, "Tabs/Sell")) b->onClick.add([h] {
        if (PanelBuy* p = h.get()) p->onSellTab();
    });
}

// Adds rows without removing earlier ones; the list is emptied by Hide, so a new set of offers
// belongs after a Hide.
void PanelBuy::Set(const std::vector<const ItemData*>& records) {
    if (auto* scroll = _scrollRect.get()) scroll->setEnabled(records.size() > kRowsWithoutScrolling);
    engine::ui::RectTransform* content = mContent.get();
    if (!content) return;
    for (const ItemData* record : records)
        if (BuyItem* row = AddContentItem("UI/BuyItem", *content)) row->Set(record);
}

void PanelBuy::Show() {
    Panel::Show();
    if (auto* scroll = _scrollRect.get()) scroll->setContentPosition({0, 0});
    else if (auto* content = mContent.get()) content->anchoredPosition = {};
    // Calls SetTab directly because onBuyTab returns early when the buy tab is already active, as
    // it may be from the last showing.
    SetTab(true, false);
    SetPosition({0, 0});
}

void PanelBuy::Hide() {
    PanelDynamicContent<BuyItem>::Hide();
    // onSellTab switches the close button off, so closing from the sell tab has to switch it back
    // on for the next Show, which does not do it.
    if (auto* close = mClose.get()) close->gameObject().setActive(true);
}

void PanelBuy::SetTab(bool buy, bool sell) {
    if (auto* t = mBuyTab.get()) t->setActive(buy);
    if (auto* t = mSellTab.get()) t->setActive(sell);
    RefreshSellTab();
}

bool PanelBuy::BuyTabShown() const {
    const engine::GameObject* t = mBuyTab.get();
    return t && t->activeSelf();
}

bool PanelBuy::SellTabShown() const {
    const engine::GameObject* t = mSellTab.get();
    return t && t->activeSelf();
}

// Undoes what onSellTab did: the panel returns to the middle and the close button comes back. A
// press on the tab already shown changes nothing.
void PanelBuy::onBuyTab() {
    if (BuyTabShown()) return;
    SetTab(true, false);
    ManagerUI::SetBlackScreen(true, mRect.get());
    SetPosition({0, 0});
    if (auto* close = mClose.get()) close->gameObject().setActive(true);
}

void PanelBuy::onSellTab() {
    if (SellTabShown()) return;
    SetTab(false, true);
    // Moves the panel 240 units left of the middle, which leaves space for the inventory beside
    // it.
    SetPosition({-240, 0});
    if (auto* close = mClose.get()) close->gameObject().setActive(false);
}

void PanelBuy::RefreshSellTab() {}

}  // namespace game
