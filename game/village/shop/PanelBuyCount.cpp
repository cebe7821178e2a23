/*
 * Prices a chosen number of units of one item and completes the purchase. Set stores the record
 * and resets the counter; the counter's refresh calls back into OnRefreshCountSelector, which
 * rewrites both totals and decides whether Ok can be pressed. Ok passes the record and the count
 * to Purchase::Complete and closes the dialog only on success. The goods card reaches the dialog
 * through a hook that Awake installs.
 */
#include "game/village/shop/PanelBuyCount.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/Purchase.h"
#include "game/village/shop/PanelBuy.h"

namespace game {

namespace {
constexpr engine::Color kRed{0.95f, 0.25f, 0.2f, 1};

void priceLabel(engine::ui::Text* label, int total, bool affordable) {
    if (!label) return;
    label->setText(std::to_string(total));
    label->setColor(affordable ? ManagerUI::mNormalTextColor : kRed);
}
}  // namespace

void PanelBuyCount::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    _countSelector = engine::Handle(FindPart<CountSelector>(self, "CountSelector"));
    _gold = engine::Handle(FindPart<engine::ui::Text>(self, "Price/Gold/Count"));
    _diamonds = engine::Handle(FindPart<engine::ui::Text>(self, "Price/Diamond/Count"));
    _buttonOk = engine::Handle(FindPart<engine::ui::Button>(self, "Ok"));
    _icon = engine::Handle(FindPart<engine::ui::Image>(self, "Icon"));
    engine::Handle<PanelBuyCount> h(this);
    if (CountSelector* counter = _countSelector.get()) {
        // The counter's own awake may not have run yet, and its guard makes the later call
        // harmless. The refresh inside Init happens before the listener below is added, so it does
        // not price anything.
        counter->Init();
        counter->Refresh.push_back([h] {
            if (PanelBuyCount* p = h.get()) p->OnRefreshCountSelector();
        });
    }
    if (auto* ok = _buttonOk.get()) ok->onClick.add([h] {
        if (PanelBuyCount* p = h.get()) p->OnButtonOk();
    });
    if (auto* close = FindPart<engine::ui::Button>(self, "ButtonClose")) close->onClick.add([h] {
        if (PanelBuyCount* p = h.get()) p->Hide();
    });
    // The goods card's Buy opens this dialog for stackable goods.
    PanelPreview::OpenBuyCount = [](const ItemData& record) {
        // Looks the panel up at each call instead of capturing this one. Set comes before Show so
        // that the dialog appears with this record's prices.
        if (PanelBuyCount* dialog = ManagerUI::GetPanel<PanelBuyCount>()) {
            dialog->Set(record);
            dialog->Show();
        }
    };
}

int PanelBuyCount::TotalGoldPrice() const {
    const CountSelector* c = _countSelector.get();
    // Without a record or a counter the total is 0. A price of 15 with a count of 4 gives 60.
    return _itemData && c ? _itemData->PriceGold * c->Count() : 0;
}

int PanelBuyCount::TotalDiamondPrice() const {
    const CountSelector* c = _countSelector.get();
    return _itemData && c ? _itemData->PriceDiamonds * c->Count() : 0;
}

void PanelBuyCount::Set(const ItemData& record) {
    // Only the address is kept, so the record must outlive its use here. It is stored before
    // SetCount, whose refresh reads it; the other way round, the totals would be those of the
    // previous item.
    _itemData = &record;
    if (engine::ui::Image* icon = _icon.get()) ShowIcon(*icon, EnumName(record.Type));
    if (CountSelector* c = _countSelector.get()) c->SetCount(1);
}

void PanelBuyCount::OnRefreshCountSelector() {
    // The currencies are judged separately: a shortage of one turns only that total red, yet it is
    // enough to disable Ok.
    const bool gold = Player::IsEnoughtGold(TotalGoldPrice());
    const bool diamonds = Player::IsEnoughtDiamond(TotalDiamondPrice());
    priceLabel(_diamonds.get(), TotalDiamondPrice(), diamonds);
    priceLabel(_gold.get(), TotalGoldPrice(), gold);
    if (engine::ui::Button* ok = _buttonOk.get()) {
        ok->setInteractable(gold && diamonds);
        if (auto* label = ok->gameObject().find("Text"))
            if (auto* t = label->getComponent<engine::ui::Text>())
                t->setColor(gold && diamonds ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
    }
}

void PanelBuyCount::OnButtonOk() {
    const CountSelector* c = _countSelector.get();
    if (!_itemData || !c) return;
    // Room for every unit first (the dialog stays open when there is none), then payment,
    // then the goods.
    if (!Purchase::Complete(*_itemData, c->Count())) return;
    Audio::PlayOneTime(SoundType::coins);
    Hide();
}

void PanelBuyCount::Hide() {
    HideSilent();
    PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>();
    // While the shop is shown the dimming layer is handed back to it, and Dim picks the lower of
    // the shop and the inventory beside it. Switching the layer off here would leave the open shop
    // undimmed.
    if (shop && shop->IsShown()) shop->Dim();
    else ManagerUI::SetBlackScreen(false, mRect.get());
}

}  // namespace game
