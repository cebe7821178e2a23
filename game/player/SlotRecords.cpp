/*
 * Turns goods lists into save records and back, and repairs records that were read from a file.
 * Saving goes through PrepareFrom, which rebuilds List from the live slots; loading goes through
 * ApplyTo, which looks each kind up in the item table and fills the slots. Sanitize changes only
 * the record and belongs between reading and applying, since ApplyTo skips misfits silently and
 * does not check counts. The four record types at the end only choose which lists of
 * Goods::Instance() take part.
 */
#include "game/player/SlotRecords.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/ItemData.h"
#include "game/core/Content.h"
#include "game/player/goods/Goods.h"

namespace game {

namespace {

// In a list of 20 slots, 0 to 19 fit, while -1 and 20 do not.
bool Fits(int id, const GoodsList& slots) { return id >= 0 && static_cast<std::size_t>(id) < slots.Size(); }

}  // namespace

void SlotRecord::PrepareFrom(const GoodsList& slots, const GoodsList* recipe) {
    // The record instances live on between saves, so entries from an earlier save must go first.
    List.clear();
    for (std::size_t i = 0; i < slots.Size(); ++i) {
        // Empty slots leave no entry, so the index is stored as the ID: goods in slots 0 and 3
        // give IDs 0 and 3.
        if (const ItemData* data = slots.At(i).Data)
            List.push_back({static_cast<int>(i), data->Type, slots.At(i).Count});
    }
    if (recipe != nullptr && recipe->Size() > 0) {
        if (const ItemData* data = recipe->At(0).Data)
            List.push_back({ItemSlot::RecipeID, data->Type, recipe->At(0).Count});
    }
}

void SlotRecord::ApplyTo(GoodsList& slots, GoodsList* recipe) const {
    const ItemSlot* recipeEntry = nullptr;
    for (const ItemSlot& entry : List) {
        if (entry.ID == ItemSlot::RecipeID) {
            // Each further recipe entry replaces the one before, so the last one wins; the pointer
            // stays good because List does not change here.
            recipeEntry = &entry;
            continue;
        }
        if (!Fits(entry.ID, slots)) continue;
        const ItemData* data = Content::GetItemData(entry.ItemType);
        if (data == nullptr) continue;
        slots.Set(static_cast<std::size_t>(entry.ID), data, entry.Count);
    }
    if (recipe == nullptr || recipeEntry == nullptr || recipe->Size() == 0) return;
    // Passes the recipe slot's present count back in, so only the goods change.
    if (const ItemData* data = Content::GetItemData(recipeEntry->ItemType)) recipe->Set(0, data, recipe->At(0).Count);
}

// Checks run in the order position, kind, repeat, count. An entry dropped for its kind never
// claims its position: if the first entry for slot 3 has an unknown kind, a later good one for
// slot 3 is kept.
void SlotRecord::Sanitize(RecordCheck& check, bool hasRecipe) {
    std::vector<ItemSlot> kept;
    std::set<int> taken;
    for (std::size_t i = 0; i < List.size(); ++i) {
        ItemSlot entry = List[i];
        const std::string at = FieldAt("List", i);
        // Without a recipe slot, -1 is an ordinary position and is dropped by the range check
        // below.
        const bool isRecipe = entry.ID == ItemSlot::RecipeID && hasRecipe;
        // When the slot count is not known, only negative positions can be ruled out here.
        if (!isRecipe && (entry.ID < 0 || (check.SlotCount && static_cast<std::size_t>(entry.ID) >= *check.SlotCount))) {
            check.Repair(at + ".ID", std::to_string(entry.ID) + " is not a slot of the panel" +
                                         (check.SlotCount ? " (" + std::to_string(*check.SlotCount) + " slots)" : std::string()) +
                                         "; entry dropped");
            continue;
        }
        if (isRecipe ? !check.IsKnownRecipe(entry.ItemType) : !check.IsKnownItem(entry.ItemType)) {
            check.Repair(at + ".ItemType", EnumName(entry.ItemType) +
                                               (isRecipe ? " is no recipe of this station" : " is not a known item") +
                                               "; entry dropped");
            continue;
        }
        // Repeated recipe entries are let through, as ApplyTo settles them by taking the last.
        if (!taken.insert(entry.ID).second && !isRecipe) {
            check.Repair(at + ".ID", std::to_string(entry.ID) + " repeats an earlier slot; entry dropped");
            continue;
        }
        const ItemData* data = check.FindItem(entry.ItemType);
        // An item that cannot be found gets the full limit of 20, since nothing says that it does
        // not stack.
        const int limit = data != nullptr && !data->Stackable ? 1 : StackLimit;
        // For stackable goods 25 becomes 20 and 0 becomes 1; for others 5 becomes 1. A recipe's
        // count is left alone because ApplyTo never uses it.
        if (!isRecipe && (entry.Count < 1 || entry.Count > limit)) {
            const int count = std::clamp(entry.Count, 1, limit);
            check.Repair(at + ".Count", std::to_string(entry.Count) + " is outside 1.." + std::to_string(limit) +
                                            "; set to " + std::to_string(count));
            entry.Count = count;
        }
        kept.push_back(entry);
    }
    // The recipe entry is the last one: the loader takes the recipe from the final entry.
    std::stable_partition(kept.begin(), kept.end(), [](const ItemSlot& e) { return e.ID != ItemSlot::RecipeID; });
    List = std::move(kept);
}

InventorySave& InventorySave::Instance() {
    static InventorySave record;
    return record;
}

void InventorySave::PrepareInventoryToSave() { PrepareFrom(Goods::Instance().Inventory); }

void InventorySave::SetLoadedInventory() const { ApplyTo(Goods::Instance().Inventory); }

WarehouseSave& WarehouseSave::Instance() {
    static WarehouseSave record;
    return record;
}

void WarehouseSave::PrepareToSave() { PrepareFrom(Goods::Instance().Warehouse); }

void WarehouseSave::SetLoadedWarehouse() const { ApplyTo(Goods::Instance().Warehouse); }

AlchemyPanelSave& AlchemyPanelSave::Instance() {
    static AlchemyPanelSave record;
    return record;
}

// Handing over the recipe list is what adds the -1 entry; the inventory and the warehouse give
// none.
void AlchemyPanelSave::PrepareToSave() { PrepareFrom(Goods::Instance().AlchemySlots, &Goods::Instance().AlchemyRecipe); }

void AlchemyPanelSave::SetLoadedAlchemyPanel() const {
    ApplyTo(Goods::Instance().AlchemySlots, &Goods::Instance().AlchemyRecipe);
}

CraftingPanelSave& CraftingPanelSave::Instance() {
    static CraftingPanelSave record;
    return record;
}

void CraftingPanelSave::PrepareToSave() { PrepareFrom(Goods::Instance().CraftSlots, &Goods::Instance().CraftRecipe); }

// Needs the same pair of lists as PrepareToSave, or the saved recipe entry would be ignored.
void CraftingPanelSave::SetLoadedCraftingPanel() const { ApplyTo(Goods::Instance().CraftSlots, &Goods::Instance().CraftRecipe); }

}  // namespace game
