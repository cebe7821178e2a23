/*
 * Enters the shell's components in the engine's type table, each under a string equal to its class
 * name. Content refers to a component by that string, so this has to run before such content is
 * loaded, and a changed string no longer matches content that uses the old one.
 */
#include "game/village/shell/ShellComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/shell/AdButtonAnimator.h"
#include "game/village/shell/MineEntrance.h"
#include "game/village/shell/NoticeBox.h"
#include "game/village/shell/PanelAD.h"
#include "game/village/shell/PanelChest.h"
#include "game/village/shell/PanelGDPR.h"
#include "game/village/shell/PanelMain.h"
#include "game/village/shell/PanelMine.h"
#include "game/village/shell/PanelOptions.h"
#include "game/village/shell/PanelSelectLanguage.h"
#include "game/village/shell/PanelTop.h"

namespace game {

void registerShellComponents() {
    using engine::ComponentTypes;
    // A new shell component needs its own line here and its header included above.
    ComponentTypes::add<PanelTop>("PanelTop");
    ComponentTypes::add<PanelMain>("PanelMain");
    ComponentTypes::add<PanelOptions>("PanelOptions");
    ComponentTypes::add<PanelSelectLanguage>("PanelSelectLanguage");
    ComponentTypes::add<PanelGDPR>("PanelGDPR");
    ComponentTypes::add<PanelMine>("PanelMine");
    ComponentTypes::add<NoticeBox>("NoticeBox");
    ComponentTypes::add<PanelChest>("PanelChest");
    ComponentTypes::add<MineEntrance>("MineEntrance");
    ComponentTypes::add<PanelAD>("PanelAD");
    ComponentTypes::add<AdButtonAnimator>("AdButtonAnimator");
}

}  // namespace game
