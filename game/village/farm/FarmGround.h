// One plot of the farm: the seeds planted on it, its plant meshes (every direct child with a
// mesh renderer; the one named "MAIN" decides ripeness), the four-step growth, the ripe
// marker ("Collider/ParticleEnd") and the harvest into the inventory.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ItemData.h"

namespace game {

class FarmGround : public engine::Component {
public:
    static constexpr int kGrowSteps = 4;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kStepTween = 0.5f;

    const ItemData* mData = nullptr;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<engine::ParticleSystem> mParitcle;
    std::vector<engine::Handle<engine::MeshRenderer>> mPlant;
    engine::Handle<engine::MeshRenderer> mMainPlant;
    float mMaxSize = 1.0f;

    ItemType Type() const { return mData ? mData->Type : ItemType::None; }
    float Size() const;
    // The scale at which the growing seeds are ripe.
    float FullSize() const { return mMaxSize; }
    bool IsReady() const;

    // The seeds' material and, per kind, the full-grown size and the meshes shown.
    void Set(const ItemData* seeds);
    // From a sprout (0.1) to full size in four steps.
    void StartGrow();
    // Goes on growing from the current size.
    void GrowUp();
    // Harvests one unit of the crop into the inventory when there is room; otherwise says
    // "Inventory is full." and the plant stays.
    void GetPlant();
    void SetPlantScale(float scale);
    void SetPlantMaterial(const std::shared_ptr<engine::Material>& material);
    void SetActiveOne(bool one);
    void SetParticle(bool state);
    void PlayAnimation(const char* state);

    // The crop of a seed kind: the kind named like it without "Seeds" (None when there is none).
    static ItemType CropOf(ItemType seeds);

protected:
    void awake() override;

private:
    engine::Routine Grow();
    engine::RoutineHandle growing_;
};

}  // namespace game
