// The shop: a buy tab with one trader's offers (touch one to see its card and buy it) and a
// sell tab where goods dragged from the inventory beside it wait to be sold at once, for
// their gold price.
//
// Goods waiting in the sell list belong to no saved record, so they go back to the inventory
// when the shop closes and before every save. When they do not all fit, the shop stays open
// (the inventory beside it) and the player is told "Inventory is full.".
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/core/ItemData.h"
#include "game/ui/PanelDynamicContent.h"
#include "game/village/shop/BuyItem.h"
#include "game/village/goods/SellList.h"

namespace game {

class PanelBuy : public PanelDynamicContent<BuyItem> {
public:
    engine::Handle<engine::GameObject> mBuyTab;
    engine::Handle<engine::GameObject> mSellTab;
    engine::Handle<engine::ui::RectTransform> mContent;
    engine::Handle<engine::ui::ScrollRect> _scrollRect;
    engine::Handle<engine::ui::RectTransform> mSellContent;
    engine::Handle<engine::GameObject> mSellInfo;
    engine::Handle<engine::ui::Text> mSellGold;
    engine::Handle<engine::ui::Button> mSell;
    engine::Handle<engine::ui::Button> mClose;
    engine::Handle<SellList> mSellList;

    // Lists the offers in order (the list scrolls only past nine of them).
    void Set(const std::vector<const ItemData*>& records);
    // Opens on the buy tab at the list's start, in the middle of the screen.
    void Show() override;
    // Closes and empties the offer list, once every good of the sell list is back in the
    // inventory; otherwise stays open and says the inventory is full.
    void Hide() override;
    void SetTab(bool buy, bool sell);
    void onBuyTab();
    void onSellTab();
    void RefreshSellTab();
    // Asks "Do you want to sell all items?" over the shop; Yes sells.
    void onSell();
    // The goods of the sell list are gone and their value is paid in gold.
    void Sell();
    // Moves the sell list's goods back into the inventory, unit by unit, as far as there is
    // room (Goods::TakeBackForSale); true when the list is empty afterwards.
    bool ReturnSellItems();
    // The gold value of the sell list.
    int SellTotal() const;
    // Puts the dimming layer behind the shop (and the inventory beside it).
    void Dim();
    engine::ui::RectTransform* LowerRect();

    bool BuyTabShown() const;
    bool SellTabShown() const;

protected:
    void Awake() override;
    void onDestroy() override;

private:
    void openInventoryBeside();
    engine::Routine KeepOpen();
    GameEventManager::Subscription onSave_;
};

}  // namespace game
