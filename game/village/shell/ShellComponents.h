// Registers the village's shell panels (main menu, top bar, options, language, consent, mine)
// so content can name them.
#pragma once

namespace game {
void registerShellComponents();
}
