/*
 * Polls each frame for a waiting notice and shows it in the message box when the scene is free.
 * CanShowNow gathers the conditions, and a notice is taken from the queue only after they hold, so
 * a blocked one stays waiting.
 */
#include "game/village/shell/NoticeBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Notices.h"
#include "game/player/Player.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/PanelInfo.h"

namespace game {

void NoticeBox::awake() { gameObject().dontDestroyOnLoad(); }

bool NoticeBox::CanShowNow() {
    const std::string scene = Player::CurrentScene();
    if (scene != "City" && scene != "World") return false;
    // The lesson holds every control but its next one: its notices wait until it is done.
    if (TutorialFlags::Instance().IsActive) return false;
    if (FadeInOutScreen* fade = FadeInOutScreen::Instance.get()) {
        const engine::ui::Image* image = fade->_image.get();
        // An active fade image counts as covering the screen even when no fade is running.
        if (fade->IsFading() || (image != nullptr && image->gameObject().activeSelf())) return false;
    }
    if (ManagerUI::DimmedPanel() != nullptr || ManagerUI::IsScreenBlocked()) return false;
    const PanelInfo* info = ManagerUI::GetPanel<PanelInfo>();
    return info != nullptr && !info->IsShown();
}

void NoticeBox::update() {
    if (!Notices::Waiting() || !CanShowNow()) return;
    const auto notice = Notices::Take();
    // Needs no null check, since CanShowNow has just found the box. Once shown, the box makes
    // CanShowNow false, so the next notice waits until this one is closed.
    PanelInfo* info = ManagerUI::GetPanel<PanelInfo>();
    info->Set(Notices::TextOf(*notice));
    info->Show();
}

}  // namespace game
