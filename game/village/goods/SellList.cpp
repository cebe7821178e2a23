#include "game/village/goods/SellList.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiRowPool.h"
#include "game/village/goods/Item.h"

namespace game {

namespace {
engine::Handle<SellList>& currentList() {
    static engine::Handle<SellList> h;
    return h;
}
}  // namespace

engine::GameObject* SellList::Content() const { return gameObject().find("Content"); }

void SellList::awake() { currentList() = engine::Handle(this); }

SellList* SellList::Current() { return currentList().get(); }

Item* SellList::AddSellItem(Item& source) {
    engine::GameObject* content = Content();
    if (!content || source.IsEmpty()) return nullptr;
    engine::GameObject* row = UiRowPool::Spawn("UI/Item", *content);
    Item* element = row ? row->getComponent<Item>() : nullptr;
    if (!element) return nullptr;
    std::string name = source.gameObject().name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    row->setName(std::move(name));
    row->setAsLastSibling();
    engine::ui::rectOf(*row).anchoredPosition = {};
    element->Slot = SlotType::None;
    element->DropOnlyOne = false;
    element->IsDraggable = true;
    element->Set(source.Data, source.Count);
    source.SetEmpty();
    Changed();
    return element;
}

void SellList::RemoveSellItem(Item& element) {
    element.DropGoods();
    UiRowPool::Despawn(element.gameObject());
    Changed();
}

std::vector<Item*> SellList::Items() const {
    std::vector<Item*> out;
    if (engine::GameObject* content = Content())
        for (std::size_t i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->child(i);
            if (!child->activeSelf()) continue;
            if (Item* item = child->getComponent<Item>(); item && !item->IsEmpty()) out.push_back(item);
        }
    return out;
}

int SellList::TotalGold() const {
    int total = 0;
    for (Item* i : Items()) total += i->Data->PriceGold * i->Count;
    return total;
}

void SellList::Clear() {
    for (Item* i : Items()) {
        i->DropGoods();
        UiRowPool::Despawn(i->gameObject());
    }
    Changed();
}

void SellList::Changed() {
    if (OnChanged) OnChanged();
}

}  // namespace game
