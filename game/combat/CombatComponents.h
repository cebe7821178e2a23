// Registers the pool, the creature bar and the floating number so content can name them.
#pragma once

namespace game {
void registerCombatComponents();
}
