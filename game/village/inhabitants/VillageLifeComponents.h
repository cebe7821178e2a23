// Registers the components of the village's inhabitants, shops and scenery by class name.
#pragma once

namespace game {
void registerVillageLifeComponents();
}
