// Registers the blackboard and graph owner components and the generic graph tasks.
#pragma once

namespace engine {
void registerBehaviourComponents();
}
