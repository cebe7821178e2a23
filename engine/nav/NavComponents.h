// Registers the navigation component types so content can name them.
#pragma once

namespace engine {
void registerNavComponents();
}
