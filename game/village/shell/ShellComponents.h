// Registers the village's shell (main menu, top bar, options, language, consent, the mine and
// its chest, the advert button) so content can name them.
#pragma once

namespace game {
void registerShellComponents();
}
