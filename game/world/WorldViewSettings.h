// How the world map is shown when it is entered again. Its tab and camera position are kept
// in the settings store ("SelectedMission", "CameraX", "CameraZ") whenever the map is left;
// only a return from a battle (WorldReturn::FromFight) restores the saved tab. The camera
// always goes back to where it was.
//
// The component sits in the world map scene; before the map's first frame it restores the
// view (LoadWorld).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class PanelWorldType;

class WorldViewSettings : public engine::Component {
public:
    static constexpr const char* kSelectedMission = "SelectedMission";
    static constexpr const char* kCameraX = "CameraX";
    static constexpr const char* kCameraZ = "CameraZ";
    // What the store answers before the first visit.
    static constexpr int kDefaultSelectedMission = 1;
    static constexpr float kDefaultCameraX = 8.0f;
    static constexpr float kDefaultCameraZ = -9.0f;
    // The camera's height when it comes back from a fight.
    static constexpr float kHeightAfterFight = 10.0f;

    // Writes the tab of the scene's "PanelWorldType" and the main camera's x and z, then
    // flushes the store. Called whenever the world map is left.
    static void SaveWorld();
    // Restores the tab (only after a fight; the missions tab otherwise) and the camera.
    void LoadWorld();

    engine::Handle<PanelWorldType> mPanelWorldType;

protected:
    void awake() override;
    void start() override { LoadWorld(); }

private:
    static inline engine::Handle<PanelWorldType> current_;
};

}  // namespace game
