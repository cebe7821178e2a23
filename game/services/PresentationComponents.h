// Registers the advert card of the local advert service and the lockpicking puzzle so content
// can name them.
#pragma once

namespace game {

void registerPresentationComponents();

}  // namespace game
