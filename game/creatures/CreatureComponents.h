// Registers the pool, the creature bar, the floating number and the timed removal so content
// can name them.
#pragma once

namespace game {
void registerCreatureComponents();
}
