// Registers the sound components (AudioSource) so content can name them.
#pragma once

namespace engine {
void registerAudioComponents();
}
