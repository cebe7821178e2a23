// Registers the interface shell's component types (panel framework, top bar, menus).
#pragma once

namespace game {

void registerUiComponents();

}  // namespace game
