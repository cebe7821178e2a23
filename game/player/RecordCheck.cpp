/*
 * Answers whether item and recipe kinds are known and collects repair notes. The optional
 * callbacks decide when they are set; otherwise the enum's names do.
 */
#include "game/player/RecordCheck.h"

#include <utility>

#include "engine/storage/JsonRecord.h"
#include "game/core/EnumNames.h"
#include "game/core/ItemData.h"

namespace game {

RecordCheck::RecordCheck(std::string file) : mFile(std::move(file)) {}

const ItemData* RecordCheck::FindItem(ItemType kind) const { return ItemRecord ? ItemRecord(kind) : nullptr; }

bool RecordCheck::IsKnownItem(ItemType kind) const {
    // None is refused first, so neither the table nor the names can accept it.
    if (kind == ItemType::None) return false;
    if (ItemRecord) return ItemRecord(kind) != nullptr;
    return IsNamedValue(kind) && kind != ItemType::Count;
}

bool RecordCheck::IsKnownRecipe(ItemType kind) const {
    if (!IsKnownItem(kind)) return false;
    // The recipe callback is asked only about kinds that passed the item test.
    return RecipeKnown ? RecipeKnown(kind) : true;
}

void RecordCheck::Repair(const std::string& field, const std::string& what) {
    mRepairs.push_back(mFile + ": " + field + " " + what);
}

std::string FloatText(float value) {
    std::string text;
    // Uses the JSON writer's own formatting, so a note shows the number as the file does.
    engine::json_detail::appendFloat(text, value);
    return text;
}

std::string FieldAt(const std::string& list, std::size_t index, const char* field) {
    std::string name = list + "[" + std::to_string(index) + "]";
    if (field != nullptr) name += std::string(".") + field;
    return name;
}

}  // namespace game
