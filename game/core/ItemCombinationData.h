// Recipes of the two stations ("Data/CombinationAlchemy", "Data/CombinationCrafting"): a recipe
// item selects a combination of ingredient units and the item it produces.
#pragma once

#include <vector>

#include "game/core/ItemType.h"

namespace game {

// One ingredient unit; a kind needed twice is listed twice.
struct CombinationItem {
    ItemType Type = ItemType::None;

    template <class V>
    void visitFields(V& v) {
        v("Type", Type);
    }
};

struct ItemCombinationData {
    ItemType Recipe = ItemType::None;  // the recipe item that selects this combination
    std::vector<game::CombinationItem> CombinationItem = std::vector<game::CombinationItem>(4);
    ItemType ResultItem = ItemType::None;

    template <class V>
    void visitFields(V& v) {
        v("Recipe", Recipe);
        v("CombinationItem", CombinationItem);
        v("ResultItem", ResultItem);
    }
};

struct ItemCombinationDataList {
    std::vector<ItemCombinationData> List;

    template <class V>
    void visitFields(V& v) {
        v("List", List);
    }
};

}  // namespace game
