// The shop's sell list: the slot elements under the "Content" child of the sell area
// ("SellViewport"), one per inventory slot dragged onto the area. The shop panel listens to
// its changes to show the total value; selling empties it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Item;

class SellList : public engine::Component {
public:
    // Run after every change of the list (the shop refreshes its sell tab).
    std::function<void()> OnChanged;

    // Moves the whole content of `source` into a new element of the list.
    Item* AddSellItem(Item& source);
    // Takes the element out of the list (its goods, if any, go with it).
    void RemoveSellItem(Item& element);
    // Every element of the list, in order.
    std::vector<Item*> Items() const;
    // The gold value of the goods in the list.
    int TotalGold() const;
    // Takes every element out of the list (the goods are sold).
    void Clear();
    void Changed();

    // The holder of the elements ("Content"), or null.
    engine::GameObject* Content() const;

    // The sell list of the open scene, or null. Its goods still belong to the player, so every
    // purchase must leave room for them to go back to the inventory.
    static SellList* Current();

    void awake() override;
};

}  // namespace game
