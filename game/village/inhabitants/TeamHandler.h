// The village's hero place keeper: the active hero's figure stands under the first child of
// the object carrying this component ("CityHero_1/HeroPlace"), taken from and given back to
// the scene's object pool. Choosing and dismissing the active hero go through here, so the
// saved team record and the figure in the village always agree.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/core/HeroType.h"

namespace game {

class TeamHandler : public engine::Component {
public:
    // The object under which the active hero's figure stands (empty outside the village).
    static inline engine::Handle<engine::GameObject> HeroPlace;

    // Makes `hero` the active hero and places his figure ("Hero/<name>" from the pool) at the
    // hero place with his village behaviour. None changes nothing; a hero who already stands
    // there is not placed twice.
    static void CreateHero(HeroType hero);
    // When `hero` is the active hero: no hero is active any more and his figure goes back to
    // the pool. Any other hero changes nothing.
    static void RemoveHero(HeroType hero);
    // The figure standing at the hero place, or nullptr.
    static engine::GameObject* Figure();

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace game
