// Registers the collider types so content can name them.
#pragma once

namespace engine {
void registerPhysicsComponents();
}
