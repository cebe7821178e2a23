#include "engine/core/EngineComponents.h"

namespace engine {

// Engine modules add their types here as they arrive (camera, colliders, renderers, canvas).
void registerEngineComponents() {}

}  // namespace engine
