// Registers the fight's components (the controller, the hero and the enemies in a fight, the
// spawner, missiles, the fight's interface and the enemies' graph tasks) so content can name them.
#pragma once

namespace game {
void registerCombatComponents();
}
