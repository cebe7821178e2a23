/*
 * Shows the defeat once, unless the victory banner has already been shown, and on OK leaves
 * through the same exit as a won fight.
 */
#include "game/world/results/PanelMissionFailed.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelEndMission.h"

namespace game {

void PanelMissionFailed::Awake() {
    Panel::Awake();
    mOk = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Ok"));
    if (auto* ok = mOk.get())
        ok->onClick.add([h = engine::Handle<PanelMissionFailed>(this)] {
            if (PanelMissionFailed* p = h.get()) p->onOk();
        });
}

void PanelMissionFailed::Show() {
    if (mShown) return;
    // Checked before mShown is set, so a refused defeat plays no sound and WasShown stays false.
    if (const PanelBeforeEnd* banner = ManagerUI::GetPanel<PanelBeforeEnd>(); banner && banner->WasShown()) {
        engine::Log::warning("Defeat panel refused: the fight was already won");
        return;
    }
    mShown = true;
    Panel::Show();
    Audio::PlayOneTime(SoundType::gameover);
}

void PanelMissionFailed::onOk() {
    if (mClosing) return;
    // Keeps a second press from starting the scene change again.
    mClosing = true;
    PanelEndMission::LeaveFight();
}

}  // namespace game
