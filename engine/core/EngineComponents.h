// Registers the engine's own component types (those content files may name).
#pragma once

namespace engine {

void registerEngineComponents();

}  // namespace engine
