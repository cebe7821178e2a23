// Sets the engine up for content: registers the component types of every engine module
// (those content files may name) and connects the modules that meet above their floors.
// It stands above all engine modules, below platform.
#pragma once

namespace engine {

void registerEngineComponents();

}  // namespace engine
