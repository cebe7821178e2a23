/*
 * Registers the box, sphere and capsule colliders under their class names; the abstract Collider
 * base is left out because it cannot be instantiated.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void registerPhysicsComponents() {
    ComponentTypes::add<BoxCollider>("BoxCollider");
    ComponentTypes::add<SphereCollider>("SphereCollider");
    ComponentTypes::add<CapsuleCollider>("CapsuleCollider");
}

}  // namespace engine
