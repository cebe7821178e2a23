/*
 * Turns presses and taps into planting, harvesting or opening the inventory, and copies the plots
 * to and from the saved record. Planting mode is nothing more than mSelectedSeeds being set: a
 * press on a free plot goes through plant() to FarmGround::StartGrow(), which calls back into
 * HideWhenNoSeeds() to decide whether the mode goes on, and HideFree() ends it. The order of
 * mFarmGround, fixed in awake(), is also the order of the saved entries.
 */
#include "game/village/farm/Farm.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/core/Content.h"
#include "game/core/ItemAction.h"
#include "game/core/TutorialFlags.h"
#include "game/player/LessonSaves.h"
#include "game/services/CameraController.h"
#include "game/services/GameInput.h"
#include "game/services/SystemInput.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

void Farm::awake() {
    Instance = engine::Handle<Farm>(this);
    FarmOwner::Register(engine::Handle<engine::Object>(this));
    Pivot = engine::Handle<engine::GameObject>(gameObject().find("Pivot"));
    mSelectedSeeds = nullptr;
    std::vector<FarmGround*> plots;
    gameObject().getComponentsInChildren(plots, true);
    for (FarmGround* p : plots) mFarmGround.emplace_back(p);
    // The back key while planting ends the planting, not the game.
    SystemInput::LeaveMode = [] {
        Farm* farm = Instance.get();
        if (farm == nullptr || mSelectedSeeds == nullptr) return false;
        farm->HideFree();
        return true;
    };
    // Using seeds from the inventory: the camera turns to the farm, planting begins.
    ItemAction::PlantSeeds = [](const ItemData& seeds) {
        if (Farm* farm = Instance.get()) {
            CameraController::SetTarget(Pivot.get());
            farm->SetSeeds(&seeds);
        }
    };
}

void Farm::onDestroy() {
    // The shared pointers and hooks are cleared only by the farm that Instance names, so a farm
    // destroyed after a newer one woke does not disconnect the newer one.
    if (Instance.get() == this) {
        // The village goes during the lesson: the farm as it is now is saved after the lesson.
        if (TutorialFlags::Instance().IsActive) {
            FarmRecord left;
            PrepareToSave(left);
            LessonSaves::LeftFarm = std::move(left);
        }
        FarmOwner::Register(nullptr);
        ItemAction::PlantSeeds = nullptr;
        SystemInput::LeaveMode = nullptr;
    }
    mSelectedSeeds = nullptr;
}

void Farm::SetSeeds(const ItemData* seeds) {
    mSelectedSeeds = seeds;
    ShowFree();
    // With every plot taken there is nothing to plant on: planting mode ends at once.
    if (!anyFreePlot()) HideFree();
}

void Farm::ShowFree() {
    for (auto& h : mFarmGround)
        if (FarmGround* p = h.get(); p && !p->mData) p->PlayAnimation("FarmFree");
}

void Farm::HideFree() {
    for (auto& h : mFarmGround)
        if (FarmGround* p = h.get()) p->PlayAnimation("FarmNormal");
    CameraController::SetNoTarget();
    mSelectedSeeds = nullptr;
}

bool Farm::anyFreePlot() const {
    for (const auto& h : mFarmGround)
        if (const FarmGround* p = h.get(); p && !p->mData) return true;
    return false;
}

// Runs after a plot has taken its seeds, so that plot already counts as occupied. With two seeds
// and one free plot left the mode goes on and the planted plots lose their highlight.
void Farm::HideWhenNoSeeds() {
    PanelInventory* inventory = PanelInventory::Find();
    const bool seedsLeft = mSelectedSeeds && inventory && inventory->CountOf(mSelectedSeeds->Type) > 0;
    if (!seedsLeft || !anyFreePlot()) {
        HideFree();
        return;
    }
    for (auto& h : mFarmGround)
        if (FarmGround* p = h.get(); p && p->mData) p->PlayAnimation("FarmNormal");
}

// The collider sits on a child object, so the plot is looked for on the parent of what was hit. A
// null result with hit true means the press landed on something other than a plot.
FarmGround* Farm::plotUnderPointer(bool& hit) const {
    const auto ray = engine::Physics::raycastFromScreen(GameInput::InputPosition());
    hit = ray.has_value();
    engine::GameObject* object = ray ? ray->gameObject() : nullptr;
    engine::GameObject* parent = object ? object->parent() : nullptr;
    return parent ? parent->getComponent<FarmGround>() : nullptr;
}

void Farm::plant(FarmGround& plot) {
    PanelInventory* inventory = PanelInventory::Find();
    const ItemData* seeds = mSelectedSeeds;
    // Only a seed that really left the inventory is planted: seeds sold or stored away
    // meanwhile end planting mode instead.
    const int before = inventory ? inventory->CountOf(seeds->Type) : 0;
    if (before > 0) inventory->RemoveItem(seeds->Type);
    // The count must have dropped by exactly one, say from 3 to 2. A missing inventory gives a
    // before of 0, which ends the test before the pointer is used.
    if (before == 0 || inventory->CountOf(seeds->Type) != before - 1) {
        HideFree();
        return;
    }
    // Set() comes first: StartGrow() needs the full size it stores, and the free-plot check that
    // follows needs the plot's mData filled.
    plot.Set(seeds);
    plot.StartGrow();
}

void Farm::update() {
    if (GameInput::InputIsDown()) _touchTime += engine::Time::deltaTime();
    if (GameInput::InputUp()) {
        const float held = _touchTime;
        _touchTime = 0;
        if (held > kTapSeconds) return;  // a long press or a drag of the camera
    }
    if (!GameInput::GetUIRaycastResult().empty()) {
        // Remembered past this frame, so a release on the ground after touching the interface is
        // ignored until a new press begins outside it.
        _isDownOnUI = true;
        return;
    }
    const bool tutorial = TutorialFlags::Instance().IsActive;
    if (GameInput::InputDown()) {
        _isDownOnUI = false;
        bool hit = false;
        FarmGround* plot = plotUnderPointer(hit);
        if (!hit || !mSelectedSeeds) return;
        if (plot && !plot->mData) plant(*plot);
        // Outside the tutorial, a press on something that is not a plot ends planting; a press on
        // an occupied plot changes nothing.
        if (!tutorial && !plot) HideFree();
        return;
    }
    PanelInventory* inventory = PanelInventory::Find();
    if (!GameInput::InputUp() || (inventory && inventory->gameObject().activeSelf()) || _isDownOnUI) return;
    bool hit = false;
    FarmGround* plot = plotUnderPointer(hit);
    if (!plot || mSelectedSeeds) return;
    if (plot->IsReady() && plot->mData) plot->GetPlant();
    else if (!tutorial && !plot->mData && inventory) inventory->Show();
}

void Farm::PrepareToSave(FarmRecord& record) {
    SerializableFarmGround.clear();
    for (auto& h : mFarmGround) {
        const FarmGround* p = h.get();
        // A vacant plot still gets an entry, with type None, so that positions keep matching plots
        // on loading.
        SerializableFarmGround.push_back(game::SerializableFarmGround{p ? p->Type() : ItemType::None, p ? p->Size() : 0.0f});
    }
    record.SerializableFarmGround = SerializableFarmGround;
}

void Farm::SetLoadedFarmGrounds(const std::vector<game::SerializableFarmGround>& grounds) {
    SerializableFarmGround = grounds;
    for (std::size_t i = 0; i < grounds.size() && i < mFarmGround.size(); ++i) {
        FarmGround* p = mFarmGround[i].get();
        if (!p || grounds[i].Type == ItemType::None) continue;
        p->Set(Content::GetItemData(grounds[i].Type));
        // Set() has just chosen the full size for this kind, so the cap can use it: a saved 0.5
        // for carrots becomes 0.4, which GrowUp() then treats as ripe.
        p->SetPlantScale(std::min(grounds[i].Size, p->FullSize()));
        p->GrowUp();
    }
}

}  // namespace game
