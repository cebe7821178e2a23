/*
 * Enters three fight-screen component classes in the engine's type table, each under a string
 * equal to its class name.
 */
#include "game/combat/hud/HudComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/combat/hud/PanelFight.h"
#include "game/combat/hud/SkillItem.h"
#include "game/combat/hud/WaveInfo.h"

namespace game {

void registerHudComponents() {
    engine::ComponentTypes::add<PanelFight>("PanelFight");
    engine::ComponentTypes::add<SkillItem>("SkillItem");
    engine::ComponentTypes::add<WaveInfo>("WaveInfo");
}

}  // namespace game
