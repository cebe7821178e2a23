// The loot of a won fight, beside the inventory: the drops of every enemy of the fight,
// rolled once on the drop table, in slots under "Items" that the player drags into the
// inventory or takes all at once. Goods left here are lost when the inventory closes, so
// closing it with loot left asks first.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/GameObject.h"
#include "game/core/EnemyType.h"
#include "game/core/ItemType.h"
#include "game/ui/Panel.h"
#include "game/village/goods/Item.h"

namespace game {

class PanelInventory;

class PanelLoot : public Panel {
public:
    static constexpr int MaxLootStack = 10;

    std::vector<engine::Handle<Item>> mItems;       // children of "Items", in order
    engine::Handle<engine::GameObject> mItemHandler;  // "Items"

    // Rolls the loot the first time, then opens dimmed at (-280, 0); the inventory asks
    // this panel before it closes.
    void Show() override;

    // Every drop of every enemy of the fight (Fight::EnemyTypes), each with its chance;
    // a second call rolls nothing.
    void GetRandomLoot();
    // The drop roll over the given enemies (the fight's list in a fight).
    void RollLoot(const std::vector<EnemyType>& enemies);
    // One unit of `item`: onto a stack of it below 10 if it stacks, else into the first
    // empty slot; lost without a word when no slot is empty.
    void AddItem(ItemType item);
    // Moves every slot that fits into the inventory; what does not fit stays, and the
    // player is told that the inventory is full.
    void GetAll();

    bool HasLoot() const;
    bool IsRolled() const { return mRolled; }

protected:
    void Awake() override;

private:
    // The inventory's question before it closes: true lets it close.
    bool ConfirmLeave(PanelInventory& inventory);
    bool mRolled = false;
    bool mLeaveConfirmed = false;
};

}  // namespace game
