// What each enemy kind can drop after a won fight ("Data/DropData").
#pragma once

#include <vector>

#include "game/core/EnemyType.h"
#include "game/core/ItemType.h"

namespace game {

struct ItemDrop {
    game::ItemType ItemType = game::ItemType::None;
    int DropChance = 0;  // percent, 0 to 100

    template <class V>
    void visitFields(V& v) {
        v("ItemType", ItemType);
        v("DropChance", DropChance);
    }
};

struct DropData {
    game::EnemyType EnemyType = game::EnemyType::None;
    std::vector<ItemDrop> Items;  // in display order

    template <class V>
    void visitFields(V& v) {
        v("EnemyType", EnemyType);
        v("Items", Items);
    }
};

struct DropDataList {
    std::vector<DropData> Data;  // one entry per enemy kind

    // The drops of the first entry for `enemy`. With no entry, logs the error
    // "Not found enemy: <kind> in DropDataList" and yields an empty list.
    const std::vector<ItemDrop>& GetItems(game::EnemyType enemy) const;

    template <class V>
    void visitFields(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
