// The shop: a buy tab with one trader's offers (touch one to see its card and buy it) and a
// sell tab where goods dragged from the inventory beside it wait to be sold at once.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"
#include "game/ui/PanelDynamicContent.h"
#include "game/village/BuyItem.h"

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

    // Lists the offers in order (the list scrolls only past nine of them).
    void Set(const std::vector<const ItemData*>& records);
    // Opens on the buy tab at the list's start, in the middle of the screen.
    void Show() override;
    // Closes and empties the offer list.
    void Hide() override;
    void SetTab(bool buy, bool sell);
    void onBuyTab();
    void onSellTab();
    void RefreshSellTab();

    bool BuyTabShown() const;
    bool SellTabShown() const;

protected:
    void Awake() override;
};

}  // namespace game
