/*
 * Keeps the rows of the sell list in step with the goods for sale by following their change
 * notices. Attach makes rows for the slots already there and then subscribes; from then on adding,
 * removing and clearing touch only the goods, and Follow alters mRows. AddSellItem reads the last
 * row right after moving the goods, so it relies on the notice being handled before PutUpForSale
 * returns.
 */
#include "game/village/goods/SellList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/player/goods/Goods.h"
#include "game/ui/UiRowPool.h"
#include "game/village/goods/Item.h"

namespace game {

engine::GameObject* SellList::Content() const { return gameObject().find("Content"); }

void SellList::Attach() {
    // A second subscription would run Follow twice for one change, and a single removal would then
    // erase two rows.
    if (mAttached) return;
    mAttached = true;
    GoodsList& goods = Goods::Instance().ForSale;
    for (std::size_t i = 0; i < goods.Size(); ++i) SpawnRow(i);
    goods.Listen([h = engine::Handle<SellList>(this)](const GoodsList::Change& change) {
        SellList* list = h.get();
        if (!list) return false;
        list->Follow(change);
        return true;
    });
}

void SellList::Follow(const GoodsList::Change& change) {
    const GoodsList& goods = Goods::Instance().ForSale;
    if (change.Removed) {
        if (change.Slot < mRows.size()) {
            if (Item* row = mRows[change.Slot].get()) UiRowPool::Despawn(row->gameObject());
            // Erasing moves the later rows down with their slots: when slot 1 of 4 goes, rows 2
            // and 3 become 1 and 2.
            mRows.erase(mRows.begin() + static_cast<std::ptrdiff_t>(change.Slot));
        }
    } else {
        while (mRows.size() < goods.Size()) SpawnRow(mRows.size());
    }
    if (OnChanged) OnChanged();
}

void SellList::SpawnRow(std::size_t index) {
    engine::GameObject* content = Content();
    engine::GameObject* row = content ? UiRowPool::Spawn("UI/Item", *content) : nullptr;
    Item* element = row ? row->getComponent<Item>() : nullptr;
    // The handle is stored even when it is empty. Without it row i would no longer stand for slot
    // i, and the loop in Follow, which waits for mRows to reach the number of slots, would never
    // end.
    mRows.emplace_back(element);
    if (!element) return;
    row->setAsLastSibling();
    engine::ui::rectOf(*row).anchoredPosition = {};
    element->IsDraggable = true;
    element->Bind(Goods::Instance().ForSale, index);
}

Item* SellList::AddSellItem(Item& source) {
    if (source.IsEmpty() || !Content()) return nullptr;
    // Must come before the goods move, so that their notice finds a listener even if the list has
    // not woken yet.
    Attach();
    Goods::Instance().PutUpForSale(source.Place());
    source.Sync();
    Item* element = mRows.empty() ? nullptr : mRows.back().get();
    if (!element) return nullptr;
    std::string name = source.gameObject().name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    element->gameObject().setName(std::move(name));
    return element;
}

void SellList::RemoveSellItem(Item& element) {
    for (std::size_t i = 0; i < mRows.size(); ++i)
        if (mRows[i].get() == &element) {
            // The removal changes mRows through Follow, so the loop has to end here.
            Goods::Instance().ForSale.Remove(i);
            return;
        }
}

std::vector<Item*> SellList::Items() const {
    std::vector<Item*> out;
    for (const auto& h : mRows)
        if (Item* item = h.get()) out.push_back(item);
    return out;
}

int SellList::TotalGold() const { return Goods::Instance().ForSaleValue(); }

void SellList::Clear() { Goods::Instance().ForSale.Resize(0); }

}  // namespace game
