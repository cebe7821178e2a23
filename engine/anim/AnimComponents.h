// Registers the animator and the legacy clip player so content can name them.
#pragma once

namespace engine {
void registerAnimComponents();
}
