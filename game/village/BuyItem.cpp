/*
 * Fills one row of the shop's offer list with an item's icon and price. awake finds the child
 * widgets and keeps handles to them, so Set has to come after it; a widget that was not found is
 * skipped. Set colours the row by the player's skills and gold at the moment of the call.
 */
#include "game/village/BuyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/player/Player.h"
#include "game/ui/ManagerUI.h"

namespace game {

namespace {
// The content lookup gives a bare pointer but the image takes shared ownership, so the owning
// entry is searched for by address; without a match the result is empty.
std::shared_ptr<engine::ui::Sprite> iconOf(ItemType kind) {
    const Icon* icon = Content::GetIcon(EnumName(kind));
    for (const auto& shared : Content::Icons())
        if (shared.get() == icon) return shared;
    return {};
}
constexpr engine::Color kGold{0.98f, 0.8f, 0.32f, 1};
constexpr engine::Color kRed{0.95f, 0.25f, 0.2f, 1};
}  // namespace

void BuyItem::awake() {
    if (engine::GameObject* o = gameObject().find("Price/Count")) price_ = engine::Handle<engine::ui::Text>(o->getComponent<engine::ui::Text>());
    if (engine::GameObject* o = gameObject().find("Icon")) icon_ = engine::Handle<engine::ui::Image>(o->getComponent<engine::ui::Image>());
    if (auto* button = getComponent<engine::ui::Button>())
        button->onClick.add([h = engine::Handle<BuyItem>(this)] {
            if (BuyItem* b = h.get()) b->onClick();
        });
}

void BuyItem::Set(const ItemData* record) {
    Data = record;
    if (!record) return;
    const Player& player = Player::Instance();
    // One skill below its requirement is enough: Farming 2 against ReqFarming 3 greys the row
    // whatever the other two are. Gold plays no part here and colours the price alone.
    greyed_ = (player.Farming < record->ReqFarming || player.Alchemy < record->ReqAlchemy ||
               player.Crafting < record->ReqCrafting);
    if (engine::ui::Image* icon = icon_.get()) {
        icon->setSprite(iconOf(record->Type));
        icon->setNativeSize();
        icon->setGreyscale(greyed_);
        icon->setColor(greyed_ ? ManagerUI::mDisableTextColor : engine::Color::white());
    }
    if (engine::ui::Text* price = price_.get()) {
        price->setText(std::to_string(record->PriceGold));
        price->setColor(Player::IsEnoughtGold(record->PriceGold) ? kGold : kRed);
    }
}

void BuyItem::onClick() {
    // The preview cards come with the goods panels.
}

}  // namespace game
