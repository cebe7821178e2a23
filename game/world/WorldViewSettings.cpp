/*
 * Carries the world map's tab and camera position across scene changes through the settings store.
 * awake finds the mode panel, start restores the view through LoadWorld, and the static SaveWorld
 * writes it when the map is left. The static current_ links the two, letting SaveWorld reach the
 * panel without an instance of this component.
 */
#include "game/world/WorldViewSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/WorldReturn.h"
#include "game/services/CameraController.h"
#include "game/world/PanelWorldType.h"
#include "game/world/WorldRoad.h"

namespace game {

void WorldViewSettings::awake() {
    engine::GameObject* panel = FindInActiveScene("PanelWorldType");
    if (panel) mPanelWorldType = engine::Handle(panel->getComponent<PanelWorldType>());
    if (!mPanelWorldType) engine::Log::warning("Object: PanelWorldType not founded in the world map");
    current_ = mPanelWorldType;
}

void WorldViewSettings::SaveWorld() {
    engine::SettingsStore& store = engine::SettingsStore::global();
    // If the panel is gone, the tab saved earlier stays in the store; likewise the position
    // without a main camera.
    if (const PanelWorldType* panel = current_.get()) store.SetInt(kSelectedMission, panel->SelectedMission);
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->transform().position();
        store.SetFloat(kCameraX, p.x);
        store.SetFloat(kCameraZ, p.z);
    }
    store.SetComment(kSelectedMission, "The world map's tab when it was left for a fight: 1 missions, 0 hunting.");
    store.SetComment(kCameraX, "Where the world map's camera stood then, across (x)...");
    store.SetComment(kCameraZ, "... and from south to north (z).");
    store.Flush();
}

void WorldViewSettings::LoadWorld() {
    const engine::SettingsStore& store = engine::SettingsStore::global();
    engine::Camera* cam = engine::Camera::main();
    const float x = store.GetFloat(kCameraX, kDefaultCameraX);
    const float z = store.GetFloat(kCameraZ, kDefaultCameraZ);
    PanelWorldType* panel = mPanelWorldType.get();
    // Entering from anywhere but a fight ignores the saved tab and opens the missions.
    if (WorldReturn::FromFight) {
        if (panel) panel->SetCanvasActive(store.GetInt(kSelectedMission, kDefaultSelectedMission) == 1);
        // The height is set here because the position built below reads y back from the camera: 10
        // after a fight, otherwise the height the scene gave it.
        if (cam) cam->transform().setPosition({x, kHeightAfterFight, z});
    } else if (panel) {
        panel->SetCanvasActive(true);
    }
    if (!cam) return;
    const engine::Vec3 at{x, cam->transform().position().y, z};
    cam->transform().setPosition(at);
    // The camera controller is given the same point as the camera, so the two agree on where the
    // view starts.
    CameraController::SetToPosition(at);
}

}  // namespace game
