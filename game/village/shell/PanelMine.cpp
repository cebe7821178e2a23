/*
 * Binds the Search button and, when it is pressed, hides this panel and shows the chest panel; if
 * there is no chest panel, the mine panel just closes.
 */
#include "game/village/shell/PanelMine.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/shell/PanelChest.h"

namespace game {

void PanelMine::Awake() {
    TakeRect();
    if (auto* search = FindPart<engine::ui::Button>(gameObject(), "Search"))
        search->onClick.add([h = engine::Handle<PanelMine>(this)] {
            if (PanelMine* p = h.get()) p->onSearch();
        });
}

void PanelMine::onSearch() {
    Hide();
    if (PanelChest* chest = ManagerUI::GetPanel<PanelChest>()) chest->Show();
}

}  // namespace game
