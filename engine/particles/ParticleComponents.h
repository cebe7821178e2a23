// Registers the particle system type so content can name it.
#pragma once

namespace engine {
void registerParticleComponents();
}
