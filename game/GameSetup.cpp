/*
 * Runs the engine's own component registration and then one registration function per game
 * subsystem, and makes sure the whole sequence happens once per process however often it is
 * called. A subsystem joins the game by adding its call to this sequence.
 */
#include "game/GameSetup.h"

#include "engine/EngineSetup.h"
#include "game/combat/CombatComponents.h"
#include "game/combat/potions/PotionComponents.h"
#include "game/creatures/CreatureComponents.h"
#include "game/player/PlayerComponents.h"
#include "game/services/Audio.h"
#include "game/services/PresentationComponents.h"
#include "game/services/ServiceComponents.h"
#include "game/startup/StartupComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/ui/UiComponents.h"
#include "game/village/goods/GoodsComponents.h"
#include "game/village/inhabitants/VillageLifeComponents.h"
#include "game/village/recruitment/RecruitmentComponents.h"
#include "game/village/shell/ShellComponents.h"
#include "game/village/stations/StationComponents.h"
#include "game/world/WorldComponents.h"
#include "game/world/results/ResultsComponents.h"

namespace game {

void registerComponents() {
    static bool done = false;
    if (done) return;
    // Set before the calls below rather than after them, so a nested call made from inside one of
    // the registrations returns at once instead of starting the sequence over.
    done = true;
    engine::registerEngineComponents();
    registerStartupComponents();
    registerPlayerComponents();
    registerAudioServiceComponents();
    registerUiComponents();
    registerInputComponents();
    registerPresentationComponents();
    registerCombatComponents();
    registerCreatureComponents();
    registerShellComponents();
    registerRecruitmentComponents();
    registerVillageLifeComponents();
    registerGoodsComponents();
    registerStationComponents();
    registerPotionComponents();
    registerResultsComponents();
    registerWorldComponents();
    registerTutorialComponents();
}

}  // namespace game
