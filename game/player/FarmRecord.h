// The farm's saved content ("/Farming.json"): one entry per plot in plot order, the seed kind
// growing there (None for an empty plot) and the plant's current scale.
//
//     {"SerializableFarmGround":[{"Type":16,"Size":0.35},{"Type":1007,"Size":0.0}]}
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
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

    // The scale of the tallest plant when full grown (corn); smaller plants stop earlier.
    static constexpr float FullGrownSize = 1.0f;
    // The plots of the village's farm (content of the village scene), for checks made with no
    // farm at hand.
    static constexpr std::size_t VillagePlots = 6;

    // Whether the kind is one of the thirteen seeds a plot can grow.
    static bool IsSeed(ItemType kind);

    // Drops entries past the last plot; a kind that is not a known seed or a negative size
    // makes the plot empty; a size above FullGrownSize is brought down to it.
    void Sanitize(RecordCheck& check);

    template <class V>
    void visitFields(V& v) {
        v("SerializableFarmGround", SerializableFarmGround);
    }
};

// The live farm of the village, as the save component sees it. The farm registers itself
// while it lives; the registration is a handle, so a farm that is gone reads as none.
class FarmOwner {
public:
    virtual ~FarmOwner() = default;

    // `owner` must be a FarmOwner; an empty handle takes the registration back.
    static void Register(engine::Handle<engine::Object> owner);
    // The registered farm if it still lives, else null.
    static FarmOwner* Registered();

    virtual std::size_t PlotCount() const = 0;
    // One entry per plot, in plot order.
    virtual void PrepareToSave(FarmRecord& record) = 0;
    // Plants the loaded seeds; entries beyond the plots have already been dropped.
    virtual void SetLoadedFarmGrounds(const std::vector<SerializableFarmGround>& grounds) = 0;
};

}  // namespace game
