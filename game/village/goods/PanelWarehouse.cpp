/*
 * Shows the player's warehouse goods in a row of slots, bound once in Awake, and opens the
 * inventory next to them.
 */
#include "game/village/goods/PanelWarehouse.h"

#include "engine/core/GameObject.h"
#include "game/core/text/Language.h"
#include "game/player/goods/Goods.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

void PanelWarehouse::Awake() {
    Panel::Awake();
    GoodsList& goods = Goods::Instance().Warehouse;
    // The slots are collected only once, so a list that is already filled is left as it is.
    if (mItems.empty())
        if (engine::GameObject* holder = FindChild(gameObject(), "Items"))
            for (std::size_t i = 0; i < holder->childCount(); ++i)
                if (Item* slot = holder->child(i)->getComponent<Item>()) {
                    // The slot's index is the current list size, so binding comes before the
                    // append; slots beyond the goods list stay unbound.
                    if (mItems.size() < goods.Size()) slot->Bind(goods, mItems.size());
                    mItems.emplace_back(slot);
                }
    mTitle = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Title/Text"));
}

void PanelWarehouse::Start() {
    if (auto* t = mTitle.get()) t->setText(Language::GetString(TranslateState::Warehouse));
}

void PanelWarehouse::Show() {
    Panel::Show();
    SetPosition({-280, -30});
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Show(*this, {280, -30});
}

}  // namespace game
