// Registers the fight screen's components (PanelFight, SkillItem, WaveInfo) by name.
#pragma once

namespace game {

void registerHudComponents();

}  // namespace game
