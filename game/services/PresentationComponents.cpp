/*
 * Binds each component class to its name string in the engine's type table, which content must
 * match.
 */
#include "game/services/PresentationComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/services/AdvertCard.h"
#include "game/services/Lockpicking.h"

namespace game {

void registerPresentationComponents() {
    engine::ComponentTypes::add<AdvertCard>("AdvertCard");
    engine::ComponentTypes::add<Lockpicking>("Lockpicking");
}

}  // namespace game
