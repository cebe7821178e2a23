/*
 * Ties the shell's component classes to the type names that content uses for them, as in the
 * "type" field of a PanelButton entry.
 */
#include "game/ui/UiComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/ui/CounterAnimation.h"
#include "game/ui/FadeButton.h"
#include "game/ui/FadeInOutScreen.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelButton.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/Translation.h"
#include "game/ui/WarningText.h"

namespace game {

void registerUiComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<ManagerUI>("ManagerUI");
    ComponentTypes::add<Translation>("Translation");
    // ManagerUI::GetPanelByName compares against this registered name, so changing the string
    // breaks lookups that ask for "PanelQuestion".
    ComponentTypes::add<PanelQuestion>("PanelQuestion");
    ComponentTypes::add<FadeInOutScreen>("FadeInOutScreen");
    ComponentTypes::add<FadeButton>("FadeButton");
    ComponentTypes::add<WarningText>("WarningText");
    ComponentTypes::add<PanelButton>("PanelButton");
    ComponentTypes::add<CounterAnimation>("CounterAnimation");
}

}  // namespace game
