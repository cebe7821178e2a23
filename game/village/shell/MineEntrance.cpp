/*
 * Connects the button over the mine to its panel: a click reaches Open, which shows PanelMine if
 * the scene has one and otherwise does nothing.
 */
#include "game/village/shell/MineEntrance.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/shell/PanelMine.h"

namespace game {

void MineEntrance::awake() {
    if (auto* button = FindPart<engine::ui::Button>(gameObject(), "Canvas/Button"))
        button->onClick.add([h = engine::Handle<MineEntrance>(this)] {
            if (MineEntrance* m = h.get()) m->Open();
        });
}

void MineEntrance::Open() {
    if (PanelMine* mine = ManagerUI::GetPanel<PanelMine>()) mine->Show();
}

}  // namespace game
