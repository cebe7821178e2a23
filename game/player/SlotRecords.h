// The four slot records: the goods of the inventory, the warehouse and the two stations (the
// player's goods lists), one entry per filled slot with its position, kind and count. The
// station records add their recipe slot last, at position -1.
//
//     {"List":[{"ID":0,"ItemType":16,"Count":5},{"ID":3,"ItemType":76,"Count":2}]}
#pragma once

#include <vector>

#include "game/core/ItemType.h"
#include "game/player/RecordCheck.h"
#include "game/player/goods/GoodsList.h"

namespace game {

struct ItemSlot {
    static constexpr int RecipeID = -1;  // the station's recipe slot

    int ID = 0;  // the slot's position in its list, from 0
    game::ItemType ItemType = game::ItemType::None;
    int Count = 0;

    template <class V>
    void visitFields(V& v) {
        v("ID", ID);
        v("ItemType", ItemType);
        v("Count", Count);
    }
};

struct SlotRecord {
    static constexpr int StackLimit = 20;

    std::vector<ItemSlot> List;

    // List becomes one entry per filled slot in order, then the recipe slot's goods (when
    // a recipe list is given and its slot is filled) with ID -1.
    void PrepareFrom(const GoodsList& slots, const GoodsList* recipe = nullptr);

    // Puts every entry into the slot at its ID; with a recipe list, the last entry with ID -1
    // sets the recipe slot (its count is not taken from the file). Slots without an entry are
    // left as they are. Entries that do not fit the slots are skipped (Sanitize drops them).
    void ApplyTo(GoodsList& slots, GoodsList* recipe = nullptr) const;

    // Drops entries whose position is outside the slots (or -1 without a recipe slot), whose
    // kind is unknown (a recipe without a combination), or that repeat a position; brings
    // counts into 1..20 (1 for goods that do not stack).
    void Sanitize(RecordCheck& check, bool hasRecipe);

    template <class V>
    void visitFields(V& v) {
        v("List", List);
    }
};

// The inventory record ("/Inventory.json").
struct InventorySave : SlotRecord {
    static InventorySave& Instance();
    // From the player's inventory.
    void PrepareInventoryToSave();
    void SetLoadedInventory() const;
};

// The warehouse record ("/Warehouse.json").
struct WarehouseSave : SlotRecord {
    static WarehouseSave& Instance();
    void PrepareToSave();
    void SetLoadedWarehouse() const;
};

// The alchemy station's ingredient and recipe slots ("/AlchemyPanel.json").
struct AlchemyPanelSave : SlotRecord {
    static AlchemyPanelSave& Instance();
    void PrepareToSave();
    void SetLoadedAlchemyPanel() const;
};

// The crafting station's ingredient and recipe slots ("/CraftPanel.json").
struct CraftingPanelSave : SlotRecord {
    static CraftingPanelSave& Instance();
    void PrepareToSave();
    void SetLoadedCraftingPanel() const;
};

}  // namespace game
