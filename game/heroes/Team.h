// The saved team record: which hero is the active one (standing in the village and taken into
// fights). One process-wide instance, reached as Team::Instance(); like every process-wide
// record of the game it is a function returning the one object, created on first use.
#pragma once

#include <functional>

#include "game/core/HeroType.h"

namespace game {

struct Team {
    HeroType ActiveHero = HeroType::None;

    static Team& Instance();

    // Places the active hero's figure; installed by the village's hero place while it lives
    // (TeamHandler), empty elsewhere, where the record is all there is.
    static inline std::function<void(HeroType)> PlaceActiveHero;

    // After the saved record was read in the village: the loaded active hero takes his place
    // there (PlaceActiveHero), or, with None, nobody is placed.
    void SetLoadedHero(HeroType type);

    template <class V>
    void visitFields(V& v) {
        v("ActiveHero", ActiveHero);
    }
};

}  // namespace game
