#include "game/services/SystemInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/input/InputSystem.h"
#include "game/core/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"

namespace game {

void SystemInput::update() {
    if (!engine::InputSystem::get().pointer().backPressed) return;
    if (TutorialIsActive && TutorialIsActive()) return;
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    if (!q) return;
    engine::Handle<PanelQuestion> h(q);
    q->Set(Language::GetString(TranslateState::ExitGameQuestion), [] { engine::Engine::get().quit(); },
           [h] {
               if (PanelQuestion* p = h.get()) p->Hide();
           },
           nullptr);
    q->Show();
}

}  // namespace game
