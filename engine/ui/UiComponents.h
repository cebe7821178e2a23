// Registers the interface's component types under the names content files use.
#pragma once

namespace engine::ui {

void registerUiComponents();

}  // namespace engine::ui
