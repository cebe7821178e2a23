// The world map's mode bar (the scene object "PanelWorldType"): the toggles "MapType/Missions"
// and "MapType/Hunting" switch between the mission path and the hunting grounds, and "Back"
// leads to the village. SelectedMission is 1 while the missions are shown, 0 while the
// hunting grounds are.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"

namespace game {

class PanelWorldType : public engine::Component {
public:
    int SelectedMission = 1;

    engine::Handle<engine::ui::Toggle> mMissions;     // "MapType/Missions"
    engine::Handle<engine::ui::Toggle> mHunting;      // "MapType/Hunting"
    engine::Handle<engine::GameObject> mMapPath;      // the scene object "MapPath"
    engine::Handle<engine::GameObject> mCanvasMissions;  // "World/CanvasWorldMissions"
    engine::Handle<engine::GameObject> mCanvasHunting;   // "World/CanvasHunting"

    // Shows the missions mode (true) or the hunting mode (false).
    void SetCanvasActive(bool mission);
    // Handler of both toggles: a toggle switched on selects its mode and clicks.
    void onChangeToggle(engine::ui::Toggle& toggle);
    // Leaves the world map for the village.
    void onBack();

protected:
    void awake() override;
};

}  // namespace game
