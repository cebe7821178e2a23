/*
 * Fills one shop entry from an item record and opens the matching preview when it is clicked. Set
 * works out greying and price colour from the player's state at that moment, so it has to be
 * called again after levels or gold change. The entry keeps only a pointer to the record, which
 * must stay alive as long as a click can use it.
 */
#include "game/village/shop/BuyItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/TutorialFlags.h"
#include "game/player/Player.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelRecipePreview.h"

namespace game {

namespace {
// The recipe the first-play lesson has a new player buy is never shown out of reach.
bool lessonRecipe(const ItemData& record) {
    return record.Type == ItemType::SmallHealthPotionBook && TutorialFlags::Instance().IsActive;
}

bool isRecipe(ItemType kind) {
    // An item is a recipe if a combination in either list names it as such; a list that is null is
    // skipped.
    for (const ItemCombinationDataList* list : {Content::CombinationsAlchemy, Content::CombinationsCrafting}) {
        if (!list) continue;
        for (const ItemCombinationData& c : list->List)
            if (c.Recipe == kind) return true;
    }
    return false;
}

constexpr engine::Color kGold{0.98f, 0.8f, 0.32f, 1};
constexpr engine::Color kRed{0.95f, 0.25f, 0.2f, 1};
}  // namespace

void BuyItem::findParts() {
    if (partsFound_) return;
    // Marked before the lookups, so a missing child is not searched for again.
    partsFound_ = true;
    if (engine::GameObject* o = gameObject().find("Price/Count")) price_ = engine::Handle<engine::ui::Text>(o->getComponent<engine::ui::Text>());
    if (engine::GameObject* o = gameObject().find("Icon")) icon_ = engine::Handle<engine::ui::Image>(o->getComponent<engine::ui::Image>());
}

void BuyItem::awake() {
    findParts();
    if (auto* button = getComponent<engine::ui::Button>())
        button->onClick.add([h = engine::Handle<BuyItem>(this)] {
            if (BuyItem* b = h.get()) b->onClick();
        });
}

void BuyItem::Set(const ItemData* record) {
    // The shop fills its list before it opens, so a new entry may not have woken yet.
    findParts();
    Data = record;
    // With no record the old icon and price stay as they are, but a click does nothing.
    if (!record) return;
    const Player& player = Player::Instance();
    // One shortfall is enough: Farming 3 against a required 4 greys the entry even when the other
    // two levels suffice.
    greyed_ = (player.Farming < record->ReqFarming || player.Alchemy < record->ReqAlchemy ||
               player.Crafting < record->ReqCrafting) &&
              !lessonRecipe(*record);
    if (engine::ui::Image* icon = icon_.get()) {
        ShowIcon(*icon, EnumName(record->Type), true);
        icon->setGreyscale(greyed_);
        icon->setColor(greyed_ ? ManagerUI::mDisableTextColor : engine::Color::white());
    }
    if (engine::ui::Text* price = price_.get()) {
        price->setText(std::to_string(record->PriceGold));
        // Gold plays no part in greying, so an entry in full colour can still have a red price.
        price->setColor(Player::IsEnoughtGold(record->PriceGold) ? kGold : kRed);
    }
}

void BuyItem::onClick() {
    if (!Data) return;
    auto& rect = engine::ui::rectOf(gameObject());
    // A greyed offer opens too: the card tells what is missing and whether Buy works.
    if (isRecipe(Data->Type)) {
        if (PanelRecipePreview* recipe = ManagerUI::GetPanel<PanelRecipePreview>()) {
            recipe->Show();
            recipe->Set(rect, *Data, true);
        }
        // Returns even when there is no recipe panel, so a recipe does not open in the ordinary
        // preview.
        return;
    }
    if (PanelPreview* preview = ManagerUI::GetPanel<PanelPreview>()) {
        preview->SetDropChanceTextActive(false);
        preview->Show();
        preview->Set(rect, *Data, true, false, 1);
    }
}

}  // namespace game
