#include "game/village/shop/PanelBuy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/player/SaveFiles.h"
#include "game/player/goods/Goods.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"

namespace game {

namespace {
constexpr std::size_t kRowsWithoutScrolling = 9;
}

void PanelBuy::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    mBuyTab = engine::Handle<engine::GameObject>(FindChild(self, "BuyTab"));
    mSellTab = engine::Handle<engine::GameObject>(FindChild(self, "SellTab"));
    mContent = engine::Handle(FindPart<engine::ui::RectTransform>(self, "BuyTab/ScrollView/Viewport/Content"));
    _scrollRect = engine::Handle(FindPart<engine::ui::ScrollRect>(self, "BuyTab/ScrollView"));
    mSellContent = engine::Handle(FindPart<engine::ui::RectTransform>(self, "SellTab/ScrollView/SellViewport/Content"));
    mSellInfo = engine::Handle<engine::GameObject>(FindChild(self, "SellTab/ScrollView/SellViewport/Info"));
    mSellGold = engine::Handle(FindPart<engine::ui::Text>(self, "SellTab/Gold/Count"));
    mSell = engine::Handle(FindPart<engine::ui::Button>(self, "SellTab/ButtonSell"));
    mClose = engine::Handle(FindPart<engine::ui::Button>(self, "ButtonClose"));
    mSellList = engine::Handle(FindPart<SellList>(self, "SellTab/ScrollView/SellViewport"));
    engine::Handle<PanelBuy> h(this);
    if (SellList* list = mSellList.get()) {
        list->OnChanged = [h] {
            if (PanelBuy* p = h.get()) p->RefreshSellTab();
        };
        list->Attach();
    }
    if (auto* sell = mSell.get()) sell->onClick.add([h] {
        if (PanelBuy* p = h.get()) p->onSell();
    });
    // Before the save component writes the inventory; a save that does not write it (on the
    // world map, during the lesson) leaves the goods for sale where they are.
    onSave_ = GameEventManager::SubscribeFirst(GameEventManager::Event::RequestSaveData, [h] {
        if (PanelBuy* p = h.get(); p && SaveWritesRecord(SaveFileId::Inventory)) p->ReturnSellItems();
    });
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

void PanelBuy::Set(const std::vector<const ItemData*>& records) {
    // Nine offers leave scrolling off, ten turn it on.
    if (auto* scroll = _scrollRect.get()) scroll->setEnabled(records.size() > kRowsWithoutScrolling);
    engine::ui::RectTransform* content = mContent.get();
    if (!content) return;
    // Offers take the first places under the list, in order, ahead of rows waiting in the
    // pool, so that the n-th offer is the n-th child (the lesson points at one by place).
    int place = 0;
    for (const ItemData* record : records)
        if (BuyItem* row = AddContentItem("UI/BuyItem", *content)) {
            // The place advances only when a row was obtained, so the offers stay without gaps.
            row->gameObject().setSiblingIndex(place++);
            row->Set(record);
        }
}

void PanelBuy::Show() {
    Panel::Show();
    // Without a scroll rect the content itself is moved back to its start.
    if (auto* scroll = _scrollRect.get()) scroll->setContentPosition({0, 0});
    else if (auto* content = mContent.get()) content->anchoredPosition = {};
    SetTab(true, false);
    SetPosition({0, 0});
}

// Ends the save subscription together with the panel.
void PanelBuy::onDestroy() { onSave_.reset(); }

void PanelBuy::Hide() {
    if (!ReturnSellItems()) {
        // The inventory that asked the shop to close closes itself after this: it comes back
        // beside the shop on the next frame so the player can make room.
        if (SellTabShown()) startRoutine(KeepOpen());
        PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
        return;
    }
    // The silent form is needed because an ordinary close of the inventory would close the shop
    // again from within its own closing.
    if (PanelInventory* inventory = PanelInventory::Find(); inventory && SellTabShown()) inventory->HideSilent();
    PanelDynamicContent<BuyItem>::Hide();
    // The sell tab hides this button; it is shown again for the next opening, which starts on the
    // buy tab.
    if (auto* close = mClose.get()) close->gameObject().setActive(true);
}

bool PanelBuy::ReturnSellItems() {
    const bool allBack = Goods::Instance().TakeBackForSale();
    RefreshSellTab();
    return allBack;
}

void PanelBuy::SetTab(bool buy, bool sell) {
    if (auto* t = mBuyTab.get()) t->setActive(buy);
    if (auto* t = mSellTab.get()) t->setActive(sell);
    // The sell tab's total, button and hint are brought up to date on each switch, whichever tab
    // is shown.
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

void PanelBuy::onBuyTab() {
    if (BuyTabShown()) return;
    SetTab(true, false);
    // The inventory goes away silently so that the shop stays open. Goods in the sell list are not
    // returned here; they wait there until the shop closes or a save is made.
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->HideSilent();
    // With the inventory gone, the dimming layer is placed by the shop's own rect and not by
    // LowerRect.
    ManagerUI::SetBlackScreen(true, mRect.get());
    SetPosition({0, 0});
    if (auto* close = mClose.get()) close->gameObject().setActive(true);
}

void PanelBuy::onSellTab() {
    if (SellTabShown()) return;
    SetTab(false, true);
    // The shop moves left to leave room for the inventory, which is placed at 260.
    SetPosition({-240, 0});
    openInventoryBeside();
    // Here the pair is closed through the inventory, so the shop's own close button is hidden.
    if (auto* close = mClose.get()) close->gameObject().setActive(false);
}

engine::Routine PanelBuy::KeepOpen() {
    // The inventory is still closing in the current frame; shown now, it would be hidden again.
    co_await engine::NextFrame();
    // The tab may have changed or the shop may have closed during the wait.
    if (!SellTabShown()) co_return;
    PanelInfo* info = ManagerUI::GetPanel<PanelInfo>();
    if (info && info->IsShown()) {
        if (PanelInventory* inventory = PanelInventory::Find()) inventory->Show(*this, {260, 0});
        co_return;  // the message box keeps the dimming layer until it is closed
    }
    openInventoryBeside();
}

void PanelBuy::openInventoryBeside() {
    // Closing the inventory then closes the shop too.
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Show(*this, {260, 0});
    Dim();
}

engine::ui::RectTransform* PanelBuy::LowerRect() {
    // Whichever of the shop and the inventory beside it is drawn first: the dimming layer
    // goes behind it, so that both stay in front.
    Panel* lower = this;
    PanelInventory* inventory = PanelInventory::Find();
    // A lower sibling index is drawn earlier. With the inventory at 3 and the shop at 5, the
    // inventory's rect is returned; a hidden inventory does not count.
    if (inventory && inventory->IsShown() && inventory->gameObject().siblingIndex() < gameObject().siblingIndex())
        lower = inventory;
    return lower->Rect();
}

void PanelBuy::Dim() { ManagerUI::SetBlackScreen(true, LowerRect()); }

int PanelBuy::SellTotal() const { return Goods::Instance().ForSaleValue(); }

void PanelBuy::RefreshSellTab() {
    const bool any = Goods::Instance().ForSale.Size() > 0;
    SetButtonUsable(mSell.get(), any);
    if (engine::GameObject* info = mSellInfo.get()) info->setActive(!any);
    if (engine::ui::Text* total = mSellGold.get()) total->setText(std::to_string(SellTotal()));
}

void PanelBuy::onSell() {
    PanelQuestion* question = ManagerUI::GetPanel<PanelQuestion>();
    if (!question) return;
    question->Set(Language::GetString(TranslateState::SellAllQuestion),
                  [h = engine::Handle<PanelBuy>(this)] {
                      // Selling waits for the answer, and the total is worked out only then, from
                      // the goods in the list at that moment.
                      if (PanelBuy* p = h.get()) p->Sell();
                  },
                  nullptr, LowerRect());
    question->Show();
}

void PanelBuy::Sell() {
    const int total = SellTotal();
    Goods::Instance().ForSale.Resize(0);
    if (total > 0) {
        Player::AddGold(total);
        Audio::PlayOneTime(SoundType::coins);
    }
    if (PanelQuestion* question = ManagerUI::GetPanel<PanelQuestion>()) question->Hide();
    RefreshSellTab();
}

}  // namespace game
