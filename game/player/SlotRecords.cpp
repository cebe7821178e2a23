/*
 * Copies goods between live slot lists and the saved list of entries, in both directions, and
 * repairs a list that came from a file. On saving, each panel record asks SaveOwners for its live
 * slots and PrepareFrom rebuilds List from them; on loading, ApplyTo writes List back through the
 * same owners. Sanitize works on List alone, with its limits and item lookups coming from the
 * RecordCheck. Each record is one shared instance, and its List stays as it was when the panel is
 * absent.
 */
#include "game/player/SlotRecords.h"

#include <algorithm>
#include <set>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/ItemData.h"
#include "game/core/Content.h"
#include "game/player/SaveOwners.h"

namespace game {

namespace {

// The sign is tested before the cast, because -1 as a size_t would be a huge index. With 12 slots,
// IDs 0 to 11 fit.
bool Fits(int id, const SlotList& slots) { return id >= 0 && static_cast<std::size_t>(id) < slots.SlotCount(); }

}  // namespace

// Empty slots get no entry, so the ID rather than the place in List says where goods belong: slots
// 0 and 3 filled gives two entries, with IDs 0 and 3.
void SlotRecord::PrepareFrom(const SlotList& slots, const SlotList* recipe) {
    List.clear();
    for (std::size_t i = 0; i < slots.SlotCount(); ++i) {
        if (const ItemData* data = slots.SlotData(i))
            List.push_back({static_cast<int>(i), data->Type, slots.SlotItemCount(i)});
    }
    // Only slot 0 of the recipe list is saved. A null or empty list simply adds no entry.
    if (recipe != nullptr && recipe->SlotCount() > 0) {
        if (const ItemData* data = recipe->SlotData(0))
            List.push_back({ItemSlot::RecipeID, data->Type, recipe->SlotItemCount(0)});
    }
}

// The list may hold entries that match no slot or no item; those are passed over one by one and
// the rest still load. Nothing is cleared first, so a caller that needs empty slots must empty
// them beforehand.
void SlotRecord::ApplyTo(SlotList& slots, SlotList* recipe) const {
    const ItemSlot* recipeEntry = nullptr;
    for (const ItemSlot& entry : List) {
        if (entry.ID == ItemSlot::RecipeID) {
            // Overwritten on each match, so the last recipe entry wins. The pointer stays valid
            // because List is const here and does not change during the loop.
            recipeEntry = &entry;
            continue;
        }
        if (!Fits(entry.ID, slots)) continue;
        const ItemData* data = Content::GetItemData(entry.ItemType);
        if (data == nullptr) continue;
        slots.SetSlot(static_cast<std::size_t>(entry.ID), *data, entry.Count);
    }
    if (recipe == nullptr || recipeEntry == nullptr || recipe->SlotCount() == 0) return;
    // The recipe slot gets back the count it already shows, so the saved count has no effect.
    if (const ItemData* data = Content::GetItemData(recipeEntry->ItemType)) recipe->SetSlot(0, *data, recipe->SlotItemCount(0));
}

// Builds a new list from the entries that pass, checking position, kind, repetition and count in
// that order. Only a wrong count is corrected in place; the other failures drop the entry. Every
// change is reported through check.Repair.
void SlotRecord::Sanitize(RecordCheck& check, bool hasRecipe) {
    std::vector<ItemSlot> kept;
    std::set<int> taken;
    for (std::size_t i = 0; i < List.size(); ++i) {
        ItemSlot entry = List[i];
        // The index is that of the list as loaded, so reports still point at the right entry after
        // earlier ones were dropped.
        const std::string at = FieldAt("List", i);
        const bool isRecipe = entry.ID == ItemSlot::RecipeID && hasRecipe;
        // When the panel's slot count is unknown, only negative positions are dropped here;
        // ApplyTo still skips those beyond the real slots.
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
        // This comes after the kind check, so an entry dropped for an unknown kind does not occupy
        // its position and a later good entry for the same slot is kept. Repeated recipe entries
        // pass, as ApplyTo uses the last.
        if (!taken.insert(entry.ID).second && !isRecipe) {
            check.Repair(at + ".ID", std::to_string(entry.ID) + " repeats an earlier slot; entry dropped");
            continue;
        }
        const ItemData* data = check.FindItem(entry.ItemType);
        // An item without a record counts as stackable. A count of 35 becomes 20, or 1 for goods
        // that do not stack, and 0 becomes 1.
        const int limit = data != nullptr && !data->Stackable ? 1 : StackLimit;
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

bool InventorySave::PrepareInventoryToSave() {
    // The owner is looked up on every call, so no pointer to a panel is kept between scenes.
    SlotList* slots = SaveOwners::Current().Inventory();
    if (slots == nullptr) return false;
    PrepareFrom(*slots);
    return true;
}

bool InventorySave::SetLoadedInventory() const {
    SlotList* slots = SaveOwners::Current().Inventory();
    if (slots == nullptr) return false;
    ApplyTo(*slots);
    return true;
}

WarehouseSave& WarehouseSave::Instance() {
    static WarehouseSave record;
    return record;
}

bool WarehouseSave::PrepareToSave() {
    SlotList* slots = SaveOwners::Current().Warehouse();
    if (slots == nullptr) return false;
    PrepareFrom(*slots);
    return true;
}

bool WarehouseSave::SetLoadedWarehouse() const {
    SlotList* slots = SaveOwners::Current().Warehouse();
    if (slots == nullptr) return false;
    ApplyTo(*slots);
    return true;
}

AlchemyPanelSave& AlchemyPanelSave::Instance() {
    static AlchemyPanelSave record;
    return record;
}

bool AlchemyPanelSave::PrepareToSave() {
    SlotList* slots = SaveOwners::Current().AlchemySlots();
    if (slots == nullptr) return false;
    // A null recipe list is accepted: the ingredients are then saved without a recipe entry.
    PrepareFrom(*slots, SaveOwners::Current().AlchemyRecipe());
    return true;
}

bool AlchemyPanelSave::SetLoadedAlchemyPanel() const {
    SlotList* slots = SaveOwners::Current().AlchemySlots();
    if (slots == nullptr) return false;
    ApplyTo(*slots, SaveOwners::Current().AlchemyRecipe());
    return true;
}

CraftingPanelSave& CraftingPanelSave::Instance() {
    static CraftingPanelSave record;
    return record;
}

bool CraftingPanelSave::PrepareToSave() {
    SlotList* slots = SaveOwners::Current().CraftingSlots();
    if (slots == nullptr) return false;
    PrepareFrom(*slots, SaveOwners::Current().CraftingRecipe());
    return true;
}

bool CraftingPanelSave::SetLoadedCraftingPanel() const {
    SlotList* slots = SaveOwners::Current().CraftingSlots();
    if (slots == nullptr) return false;
    ApplyTo(*slots, SaveOwners::Current().CraftingRecipe());
    return true;
}

}  // namespace game
