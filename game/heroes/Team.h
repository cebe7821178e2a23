// The saved team record: which hero is the active one (standing in the village and taken into
// fights). One process-wide instance, reached as Team::Instance(); like every process-wide
// record of the game it is a function returning the one object, created on first use.
#pragma once

#include "game/core/HeroType.h"

namespace game {

struct Team {
    HeroType ActiveHero = HeroType::None;

    static Team& Instance();

    template <class V>
    void visitFields(V& v) {
        v("ActiveHero", ActiveHero);
    }
};

}  // namespace game
