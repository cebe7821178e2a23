// The shop's sell list on the screen: one slot element under the "Content" child of the sell
// area ("SellViewport") for each slot of the goods for sale (`Goods::ForSale`), in order, each
// bound to its slot. Rows follow the list: a slot appended gets a row, a slot removed takes
// its row away, and the rows after it follow their goods. The shop panel listens to its
// changes to show the total value.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/player/goods/GoodsList.h"

namespace game {

class Item;

class SellList : public engine::Component {
public:
    // Run after every change of the list (the shop refreshes its sell tab).
    std::function<void()> OnChanged;

    // Puts the whole content of `source` up for sale; its new row, named like `source`.
    Item* AddSellItem(Item& source);
    // Takes the element's slot out of the list (its goods, if any, go with it).
    void RemoveSellItem(Item& element);
    // The row of every slot of the list, in order.
    std::vector<Item*> Items() const;
    // The gold value of the goods in the list.
    int TotalGold() const;
    // Empties the list (the goods are sold).
    void Clear();

    // The holder of the elements ("Content"), or null.
    engine::GameObject* Content() const;

    // Shows the goods for sale from now on (once; also on the first wake). The shop calls it
    // when it is created: its sell tab may not have been shown yet.
    void Attach();

    void awake() override { Attach(); }

private:
    void Follow(const GoodsList::Change& change);
    // A row bound to slot `index`, last under the holder.
    void SpawnRow(std::size_t index);

    std::vector<engine::Handle<Item>> mRows;  // row i shows slot i
    bool mAttached = false;
};

}  // namespace game
