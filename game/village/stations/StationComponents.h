// Registers the cauldron, the anvil and their panels by the names content uses.
#pragma once

namespace game {
void registerStationComponents();
}
