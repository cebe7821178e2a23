/*
 * Switches the world map between its missions and hunting modes. A toggle that goes on reaches
 * onChangeToggle, which picks the mode by the toggle's object name and calls SetCanvasActive; that
 * method shows one set of scene objects, hides the other and lines up both toggles.
 * WorldViewSettings calls SetCanvasActive directly when it restores the view.
 */
#include "game/world/PanelWorldType.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/services/Audio.h"
#include "game/ui/UiHelpers.h"
#include "game/world/WorldRoad.h"

namespace game {

void PanelWorldType::awake() {
    engine::GameObject& self = gameObject();
    mMissions = engine::Handle(FindPart<engine::ui::Toggle>(self, "MapType/Missions"));
    mHunting = engine::Handle(FindPart<engine::ui::Toggle>(self, "MapType/Hunting"));
    engine::SceneManager& scenes = engine::Engine::get().scenes();
    mMapPath = engine::Handle(scenes.find("MapPath"));
    mCanvasMissions = engine::Handle(scenes.find("World/CanvasWorldMissions"));
    mCanvasHunting = engine::Handle(scenes.find("World/CanvasHunting"));
    engine::Handle<PanelWorldType> h(this);
    for (engine::ui::Toggle* t : {mMissions.get(), mHunting.get()}) {
        if (!t) continue;
        // Both toggles share this handler. The bool of the event is ignored, because
        // onChangeToggle asks the toggle for its state.
        t->onValueChanged.add([h, th = engine::Handle<engine::ui::Toggle>(t)](bool) {
            PanelWorldType* p = h.get();
            engine::ui::Toggle* toggle = th.get();
            if (p && toggle) p->onChangeToggle(*toggle);
        });
    }
    if (auto* back = FindPart<engine::ui::Button>(self, "Back"))
        back->onClick.add([h] {
            if (PanelWorldType* p = h.get()) p->onBack();
        });
}

void PanelWorldType::SetCanvasActive(bool mission) {
    // WorldViewSettings saves this number and compares it with 1 on return, so it must change
    // together with the objects shown.
    SelectedMission = mission ? 1 : 0;
    if (engine::GameObject* o = mMapPath.get()) o->setActive(mission);
    if (engine::GameObject* o = mCanvasMissions.get()) o->setActive(mission);
    if (engine::GameObject* o = mCanvasHunting.get()) o->setActive(!mission);
    // Set without telling the handlers, which would switch the mode again.
    if (engine::ui::Toggle* t = mMissions.get()) t->setIsOnWithoutNotify(mission);
    if (engine::ui::Toggle* t = mHunting.get()) t->setIsOnWithoutNotify(!mission);
}

void PanelWorldType::onChangeToggle(engine::ui::Toggle& toggle) {
    // A toggle going off reports here as well; acting on it would select the mode being left.
    if (!toggle.isOn()) return;
    const std::string& name = toggle.gameObject().name();
    // The object names choose the mode, so renaming a toggle in the scene breaks its switch.
    if (name == "Hunting") SetCanvasActive(false);
    else if (name == "Missions") SetCanvasActive(true);
    // A mode set from code does not sound, since SetCanvasActive changes the toggles without
    // notifying this handler.
    Audio::PlayOneTime(SoundType::UIClick_Loud);
}

void PanelWorldType::onBack() { WorldRoad::BackToVillage(); }

}  // namespace game
