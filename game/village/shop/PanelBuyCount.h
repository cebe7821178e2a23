// The quantity dialog for stackable goods: choose 1 to 20 units, see the total gold and
// diamond price (red where the player cannot pay it), and buy them all with Buy, which is
// usable only when the player can pay. The inventory must take every unit; otherwise the
// player is told "Inventory is full." and nothing is paid.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"
#include "game/ui/Panel.h"
#include "game/village/shop/CountSelector.h"

namespace game {

class PanelBuyCount : public Panel {
public:
    const ItemData* _itemData = nullptr;
    engine::Handle<CountSelector> _countSelector;
    engine::Handle<engine::ui::Text> _gold;
    engine::Handle<engine::ui::Text> _diamonds;
    engine::Handle<engine::ui::Button> _buttonOk;
    engine::Handle<engine::ui::Image> _icon;

    int TotalGoldPrice() const;
    int TotalDiamondPrice() const;

    // The goods to buy; the count starts again at 1.
    void Set(const ItemData& record);
    void OnRefreshCountSelector();
    void OnButtonOk();
    // Closes and puts the dimming layer back behind the shop.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
