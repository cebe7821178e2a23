/*
 * Repairs a loaded farm record and keeps the handle through which the live farm is found. Sanitize
 * first cuts the list to the plot count, then looks at each entry that remains. FarmOwner holds a
 * single handle, so a later Register replaces the earlier one.
 */
#include "game/player/FarmRecord.h"

#include <string>

#include "game/core/EnumNames.h"

namespace game {

bool FarmRecord::IsSeed(ItemType kind) { return kind >= ItemType::PumpkinSeeds && kind <= ItemType::DragonHerbSeeds; }

void FarmRecord::Sanitize(RecordCheck& check) {
    auto& grounds = SerializableFarmGround;
    // With no PlotCount the length is left alone, and a list shorter than the farm is not padded.
    if (check.PlotCount && grounds.size() > *check.PlotCount) {
        check.Repair("SerializableFarmGround", "has " + std::to_string(grounds.size()) + " entries for " +
                                                   std::to_string(*check.PlotCount) + " plots; the extra ones dropped");
        grounds.resize(*check.PlotCount);
    }
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        game::SerializableFarmGround& ground = grounds[i];
        // The kind is judged before the size, because a bad kind clears both fields.
        if (ground.Type != ItemType::None && (!IsSeed(ground.Type) || !check.IsKnownItem(ground.Type))) {
            check.Repair(FieldAt("SerializableFarmGround", i, "Type"), EnumName(ground.Type) + " is not a known seed; plot left empty");
            ground = {};
        } else if (ground.Size < 0.0f) {
            check.Repair(FieldAt("SerializableFarmGround", i, "Size"), FloatText(ground.Size) + " is below 0; plot left empty");
            ground = {};
        } else if (ground.Size > FullGrownSize) {
            check.Repair(FieldAt("SerializableFarmGround", i, "Size"),
                         FloatText(ground.Size) + " is above " + FloatText(FullGrownSize) + "; set to " + FloatText(FullGrownSize));
            ground.Size = FullGrownSize;
        }
    }
}

namespace {
engine::Handle<engine::Object>& RegisteredFarm() {
    static engine::Handle<engine::Object> farm;
    return farm;
}
}  // namespace

void FarmOwner::Register(engine::Handle<engine::Object> owner) { RegisteredFarm() = owner; }

// The handle points to a plain Object, so the cast also gives null for an object that is not a
// FarmOwner.
FarmOwner* FarmOwner::Registered() { return dynamic_cast<FarmOwner*>(RegisteredFarm().get()); }

}  // namespace game
