#include "game/services/SystemInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"

namespace game {

void SystemInput::update() {
    if (!engine::InputSystem::get().pointer().backPressed) return;
    if (TutorialFlags::Instance().IsActive) return;
    if (ManagerUI::IsScreenBlocked()) return;
    if (Panel* open = ManagerUI::TopmostClosablePanel()) {
        open->CloseControl()->click();
        return;
    }
    if (LeaveMode && LeaveMode()) return;
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    if (!q) return;
    Panel* under = ManagerUI::DimmedPanel();
    q->Set(Language::GetString(TranslateState::ExitGameQuestion), [] { engine::Engine::get().quit(); }, nullptr,
           under ? under->Rect() : nullptr);
    q->Show();
}

}  // namespace game
