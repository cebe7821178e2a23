/*
 * Fills and runs the floating card of a recipe. Awake collects the texts, the Buy button and the
 * display slots; Set then stores the recipe in a static selection, writes price and skill
 * requirement, decides whether Buy is usable and fills the slots from the recipe's combination.
 * Buy opens a question whose callback restores the selection and completes the purchase through
 * onYes. The card's update follows the selected UI object and hides the card when that object is
 * gone, inactive or an empty slot.
 */
#include "game/village/goods/PanelRecipePreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Content.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/GameInput.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/CardActions.h"
#include "game/village/goods/CardPlacement.h"
#include "game/village/goods/Item.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/Purchase.h"

namespace game {

void PanelRecipePreview::Awake() {
    Panel::Awake();
    engine::GameObject& self = gameObject();
    mButtons = engine::Handle(FindChild(self, "ButtonsHolder"));
    mBuy = engine::Handle(FindPart<engine::ui::Button>(self, "ButtonsHolder/Buy"));
    mRequireRect = engine::Handle(FindChild(self, "RequireRect"));
    mRequire = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Require"));
    mSkill = engine::Handle(FindPart<engine::ui::Text>(self, "RequireRect/Skill"));
    mName = engine::Handle(FindPart<engine::ui::Text>(self, "Name"));
    mGold = engine::Handle(FindPart<engine::ui::Text>(self, "Price/GoldCount"));
    mDiamonds = engine::Handle(FindPart<engine::ui::Text>(self, "Price/DiamondCount"));
    mType = engine::Handle(FindPart<engine::ui::Text>(self, "Price/Type"));
    mUse = engine::Handle(FindPart<engine::ui::Text>(self, "Use"));
    mDiamondIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Price/DiamondIcon"));
    // Slots are taken in child order, and children without an Item are skipped. SetPreviewItems
    // relies on this order, as it treats the last slot as the result.
    if (engine::GameObject* items = FindChild(self, "Items"))
        for (std::size_t i = 0; i < items->childCount(); ++i)
            if (Item* slot = items->child(i)->getComponent<Item>()) {
                slot->IsDraggable = false;  // the card only shows goods
                _items.emplace_back(slot);
            }
    if (auto* b = mBuy.get())
        b->onClick.add([h = engine::Handle<PanelRecipePreview>(this)] {
            if (PanelRecipePreview* p = h.get()) p->onBuy();
        });
}

void PanelRecipePreview::Show() {
    gameObject().setAsLastSibling();
    ShowSilent();
}

// The recipe is kept by pointer, also in the purchase callback, so it must outlive the card and
// its question.
void PanelRecipePreview::Set(engine::ui::RectTransform& element, const ItemData& recipe, bool buy) {
    const Player& player = Player::Instance();
    mSelectedItem = &recipe;
    mFrom = engine::Handle(CardActions::OpenBeside(mRect.get(), element, mAnchor));
    // Shown first because the previous recipe may have hidden it; the last branch of the skill
    // test hides it again when no skill is required.
    SetShown(mRequireRect.get(), true);
    if (auto* t = mName.get()) t->setText(Language::GetString(recipe.Name));
    if (auto* t = mType.get()) t->setText(Language::GetString(recipe.TypeName));
    if (auto* t = mUse.get()) t->setText(Language::GetString(recipe.Use));
    if (auto* t = mRequire.get()) t->setText(Language::GetString(TranslateState::Require));
    if (auto* t = mGold.get()) {
        t->setText(std::to_string(recipe.PriceGold));
        t->setColor(player.Gold < recipe.PriceGold ? PanelPreview::Red : PanelPreview::White);
    }
    if (auto* t = mDiamonds.get()) {
        t->setText(std::to_string(recipe.PriceDiamonds));
        t->setColor(player.Diamonds < recipe.PriceDiamonds ? PanelPreview::Red : PanelPreview::White);
    }
    bool usable = player.Gold >= recipe.PriceGold && player.Diamonds >= recipe.PriceDiamonds;
    // Writes the skill line and also narrows usable, which it captures by reference. With 30
    // required and a level of 25 the line turns red and Buy is refused; the level still counts
    // when the text part is absent.
    auto skillLine = [&](TranslateState key, int required, int level) {
        if (auto* t = mSkill.get()) {
            t->setText(Language::GetString(key) + ": " + std::to_string(required) + "%");
            t->setColor(level < required ? PanelPreview::Red : PanelPreview::White);
        }
        usable = usable && level >= required;
    };
    // There is a single skill line, so alchemy comes first and crafting is looked at only when the
    // recipe asks for no alchemy.
    if (recipe.ReqAlchemy != 0) skillLine(TranslateState::Alchemy, recipe.ReqAlchemy, player.Alchemy);
    else if (recipe.ReqCrafting != 0) skillLine(TranslateState::Crafting, recipe.ReqCrafting, player.Crafting);
    else SetShown(mRequireRect.get(), false);
    SetDiamondsActive(recipe.PriceDiamonds > 0);
    // During the tutorial this one recipe keeps Buy usable whatever the player has. It has to come
    // after the tests above, which would set the flag back to false.
    if (TutorialFlags::Instance().IsActive && recipe.Type == ItemType::SmallHealthPotionBook) usable = true;
    SetShown(mButtons.get(), buy);
    if (auto* b = mBuy.get()) b->gameObject().setActive(buy);
    SetButtonUsable(mBuy.get(), usable);
    // A recipe without a combination may pass null here, which empties every slot.
    SetPreviewItems(Content::GetCombinationItem(recipe.Type));
    if (auto* ui = engine::ui::UiSystem::find()) ui->layout();
}

void PanelRecipePreview::SetDiamondsActive(bool state) {
    if (auto* t = mDiamonds.get()) t->gameObject().setActive(state);
    if (auto* i = mDiamondIcon.get()) i->gameObject().setActive(state);
}

// With four slots and two ingredients, slots 0 and 1 show the ingredients, slot 2 is emptied and
// slot 3 shows the result. Ingredients beyond the slots before the last are not shown.
void PanelRecipePreview::SetPreviewItems(const ItemCombinationData* combination) {
    // Without this test the unsigned subtraction below would wrap around to a huge number.
    if (_items.empty()) return;
    const std::size_t ingredients = _items.size() - 1;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Item* slot = _items[i].get();
        if (!slot) continue;
        ItemType kind = ItemType::None;
        if (combination) {
            if (i < ingredients) {
                if (i < combination->CombinationItem.size()) kind = combination->CombinationItem[i].Type;
            } else {
                kind = combination->ResultItem;
            }
        }
        const ItemData* record = kind == ItemType::None ? nullptr : Content::GetItemData(kind);
        // Slots without a kind or a known record are emptied, so nothing remains from the recipe
        // shown before. A filled slot gets a count of one, whatever amount the combination asks
        // for.
        if (record) slot->Set(record, 1);
        else slot->SetEmpty();
    }
}

// Asks about one unit straight away, with no quantity dialog. When there is no room it returns
// before the question and leaves the card open.
void PanelRecipePreview::onBuy() {
    const ItemData* record = mSelectedItem;
    if (!record) return;
    if (!Purchase::HasRoom(*record, 1)) return;
    CardActions::AskToBuy(Language::GetString(record->Name), mFrom.get(),
                          [h = engine::Handle<PanelRecipePreview>(this), record] {
                              // Puts back the recipe the question was about, since the static
                              // selection may have moved on to another one in the meantime.
                              mSelectedItem = record;
                              if (PanelRecipePreview* p = h.get()) p->onYes();
                          });
    HideSilent();
}

void PanelRecipePreview::onYes() {
    CardActions::BuyOneAndCloseQuestion(mSelectedItem);
}

namespace {

// Climbs the parents of each hit, so a hit on a label inside the element counts as well.
bool PointerOver(const engine::GameObject& element) {
    for (const auto& hit : GameInput::GetUIRaycastResult())
        for (const engine::GameObject* o = hit.object.get(); o; o = o->parent())
            if (o == &element) return true;
    return false;
}

}  // namespace

void PanelRecipePreview::update() {
    if (engine::ui::RectTransform* rect = mRect.get()) CardPlacement::KeepInside(*rect);
    if (!TutorialFlags::Instance().CanDeselectItemPreview) return;
    engine::ui::UiSystem* ui = engine::ui::UiSystem::find();
    // A press on Buy when it cannot be used selects nothing; the card stays, and the release
    // says why (Buy then counts as selected, so the card stays until the next tap elsewhere).
    if (engine::ui::Button* buy = mBuy.get(); Refused(buy) && PointerOver(buy->gameObject())) {
        if (GameInput::InputUp() && mSelectedItem) {
            PanelInfo::ShowMessage(Purchase::Refusal(*mSelectedItem));
            if (ui) ui->setSelected(&buy->gameObject());
        }
        return;
    }
    engine::GameObject* selected = ui ? ui->currentSelected() : nullptr;
    const Item* slot = selected ? selected->getComponent<Item>() : nullptr;
    // Runs on every frame, not just on a release, so the card also closes when the selected slot
    // runs empty or its panel is hidden without a tap.
    if (!selected || !selected->activeInHierarchy() || (slot && slot->IsEmpty())) HideSilent();
}

}  // namespace game
