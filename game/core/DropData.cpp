/*
 * Finds an enemy's drops by linear scan, returning a reference into the list itself or to one
 * shared empty vector.
 */
#include "game/core/DropData.h"

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"

namespace game {

const std::vector<ItemDrop>& DropDataList::GetItems(game::EnemyType enemy) const {
    for (const DropData& d : Data)
        if (d.EnemyType == enemy) return d.Items;
    engine::Log::error("Not found enemy: " + EnumName(enemy) + " in DropDataList");
    static const std::vector<ItemDrop> kNone;
    return kNone;
}

}  // namespace game
