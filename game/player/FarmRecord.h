// The farm's saved content ("/Farming.json"): one entry per plot in plot order, the seed kind
// growing there (None for an empty plot) and the plant's current scale.
//
//     {"SerializableFarmGround":[{"Type":16,"Size":0.35},{"Type":1007,"Size":0.0}]}
#pragma once

#include <cstddef>
#include <vector>

#include "game/core/ItemType.h"
#include "game/player/RecordCheck.h"

namespace game {

struct SerializableFarmGround {
    ItemType Type = ItemType::None;
    float Size = 0.0f;

    template <class V>
    void visitFields(V& v) {
        v("Type", Type);
        v("Size", Size);
    }
};

struct FarmRecord {
    std::vector<game::SerializableFarmGround> SerializableFarmGround;

    // Drops entries past the last plot; an unknown seed kind or a negative size makes the plot
    // empty.
    void Sanitize(RecordCheck& check);

    template <class V>
    void visitFields(V& v) {
        v("SerializableFarmGround", SerializableFarmGround);
    }
};

// The live farm of the village, as the save component sees it.
class FarmOwner {
public:
    virtual ~FarmOwner() = default;
    virtual std::size_t PlotCount() const = 0;
    // One entry per plot, in plot order.
    virtual void PrepareToSave(FarmRecord& record) = 0;
    // Plants the loaded seeds; entries beyond the plots have already been dropped.
    virtual void SetLoadedFarmGrounds(const std::vector<SerializableFarmGround>& grounds) = 0;
};

}  // namespace game
