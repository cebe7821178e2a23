// The offer of a hunting licence, opened from a marker whose licence the player lacks: the
// hunted kind's picture, which licence it needs (by its name in the player's language) and its
// price. Buy (usable only with enough gold; the price is red without it, and a tap on it then
// says so) asks first; yes pays (the coins ring), adds the licence, turns every marker of that licence green,
// closes and saves.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class HuntingItem;

class PanelLicenceBuy : public Panel {
public:
    engine::Handle<engine::ui::Button> _buttonBuy;  // "Buy"
    engine::Handle<engine::ui::Text> _buttonBuyText;  // "Buy/Text"
    engine::Handle<engine::ui::Image> _icon;          // "Icon"
    engine::Handle<engine::ui::Text> _info;           // "Info"
    engine::Handle<engine::ui::Text> _gold;           // "Gold/Count"
    engine::Handle<HuntingItem> _huntingItem;

    void Set(HuntingItem& item);
    void onBuy();
    void onYes();

protected:
    void Awake() override;
    void Start() override;
    void update() override;

private:
    // Buy usable and the price in the normal colour exactly when the player can pay.
    void RefreshPrice();
};

}  // namespace game
