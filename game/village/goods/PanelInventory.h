// The player's inventory on the screen: the slots under "Items", in child order, show the
// inventory list of the player's goods (Goods::Inventory, slot i on element i). Goods enter and
// leave the player's possession through that list; AddItem, CanAddItem, RemoveItem and the rest
// here hand on to it. It opens on its own (dimmed; outside the village it pauses the fight) or
// beside another panel (equipment, warehouse, stations, the shop's sell tab, the loot) which
// then closes with it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"
#include "game/core/ItemType.h"
#include "game/ui/Panel.h"
#include "game/village/goods/Item.h"

namespace game {

class PanelInventory : public Panel {
public:
    // The position among its siblings of the slot clicked last, in any list.
    static inline int SelectedIndex = -1;

    bool mOpened = false;
    std::vector<engine::Handle<Item>> mItems;
    engine::Handle<engine::ui::Text> mTitle;
    engine::Handle<Panel> mAdditional;
    // Raised when the inventory closes after a fight has finished.
    std::vector<std::function<void()>> CloseInventory;
    // Installed by the fight: whether the current fight has finished.
    static inline std::function<bool()> FightFinished;
    // Asked by Hide before the inventory closes; answering false keeps it open (the asker
    // closes it again itself, e.g. after a question). Forgotten once the inventory closes.
    std::function<bool()> ConfirmClose;

    // The inventory of the current scene, or null.
    static PanelInventory* Find();
    // True when all of `goods` (kind, count) fit together, placed as AddItem places them.
    bool CanAddItems(const std::vector<std::pair<ItemType, int>>& goods) const;

    void Show() override;
    // Opens beside `additionalPanel` at `position`, not dimmed and not pausing. On a screen
    // taller than wide, where the two have no room side by side, the other panel stands at the
    // top under the money bar and the inventory below it, both shrunk to fit when needed.
    void Show(Panel& additionalPanel, engine::Vec2 position);
    void Hide() override;
    // Closes the item card and the inventory, nothing else.
    void HideSilent() override;

    // Adds `count` units of `kind`, one by one: onto the first stack of it below 20 when the
    // kind stacks, else into the first empty slot; a unit with no place is lost, so callers
    // test CanAddItem first.
    void AddItem(ItemType kind, int count);
    // Whether AddItem(kind, count) would place every unit; false for a count below 1.
    bool CanAddItem(ItemType kind, int count) const;
    // The first slot holding `kind` loses one unit.
    void RemoveItem(ItemType kind);
    // The slot at SelectedIndex loses one unit, if it holds exactly `record`.
    void RemoveItem(const ItemData& record);
    bool HasEmptySlots(int count) const;
    int GetItemID(const Item& slot) const;
    void LockUseAllItemsOfType(ItemType kind);
    void UnlockUseAllItemsOfType(ItemType kind);
    // Whether `kind` is locked for use: a lock holds for the kind, wherever its goods are
    // moved while it lasts.
    bool IsUseLocked(ItemType kind) const;

    // The number of units of `kind` in the inventory.
    int CountOf(ItemType kind) const;
    // Collects the slots under "Items" if the list is still empty and binds them to the
    // inventory's slots.
    void CollectSlots();

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr float kTopBarHeight = 72;  // the money bar along the top
    static constexpr float kStackGap = 8;
    void StackOnStandingScreen(Panel& other);
    void onEnd();
};

}  // namespace game
