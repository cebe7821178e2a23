/*
 * Turns the back key, Enter and Space into presses on the panel in front. The checks run in order
 * of precedence, from the tutorial and blocking guards down to the quit question, and the first
 * that applies ends the update.
 */
#include "game/services/SystemInput.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"

namespace game {

void SystemInput::update() {
    const engine::PointerState& input = engine::InputSystem::get().pointer();
    const bool confirm = input.keyPressed('\r') || input.keyPressed(' ');
    if (!input.backPressed && !confirm) return;
    if (TutorialFlags::Instance().IsActive) return;
    if (ManagerUI::IsScreenBlocked()) return;
    // Back wins when it arrives in the same frame as a confirm key.
    if (!input.backPressed) {
        // Enter or Space answers the question or the message in front, as its Yes or OK would.
        if (Panel* front = ManagerUI::TopmostPanel())
            if (engine::ui::Button* yes = front->ConfirmControl()) yes->click();
        return;
    }
    if (Panel* open = ManagerUI::TopmostClosablePanel()) {
        open->CloseControl()->click();
        return;
    }
    // The first test matters: calling an empty std::function would throw.
    if (LeaveMode && LeaveMode()) return;
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    if (!q) return;
    Panel* under = ManagerUI::DimmedPanel();
    q->Set(Language::GetString(TranslateState::ExitGameQuestion), [] { engine::Engine::get().quit(); }, nullptr,
           under ? under->Rect() : nullptr);
    q->Show();
}

}  // namespace game
