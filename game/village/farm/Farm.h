// The village's farm: its plots, the seeds chosen for planting and the touches on the
// plots. Using seeds from the inventory turns the camera to the farm and highlights every
// free plot; each press on a free plot plants one seed taken from the inventory. A short tap
// on a ripe plot harvests it; a short tap on a free plot with no seeds chosen opens the
// inventory. It is also what the save component reads and restores.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/ItemData.h"
#include "game/player/FarmRecord.h"
#include "game/village/farm/FarmGround.h"

namespace game {

class Farm : public engine::Component, public FarmOwner {
public:
    static constexpr float kTapSeconds = 0.3f;

    static inline engine::Handle<Farm> Instance;
    static inline engine::Handle<engine::GameObject> Pivot;
    static inline const ItemData* mSelectedSeeds = nullptr;

    std::vector<engine::Handle<FarmGround>> mFarmGround;
    std::vector<game::SerializableFarmGround> SerializableFarmGround;

    // Planting mode with these seeds: the free plots light up.
    void SetSeeds(const ItemData* seeds);
    void ShowFree();
    // Leaves planting mode: no plot lit, the camera let go, no seeds chosen.
    void HideFree();
    // Goes on planting while the inventory still holds the chosen seeds and a plot is free;
    // otherwise leaves planting mode.
    void HideWhenNoSeeds();

    std::size_t PlotCount() const override { return mFarmGround.size(); }
    void PrepareToSave(FarmRecord& record) override;
    void SetLoadedFarmGrounds(const std::vector<game::SerializableFarmGround>& grounds) override;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    // The plot whose collider is under the pointer, or null (hit says whether anything was).
    FarmGround* plotUnderPointer(bool& hit) const;
    void plant(FarmGround& plot);
    bool anyFreePlot() const;
    bool _isDownOnUI = false;
    float _touchTime = 0;
};

}  // namespace game
