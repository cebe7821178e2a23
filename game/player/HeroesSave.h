// The heroes record ("/Heroes.json"): one entry per hero of the hero list, in its order, with
// the levels of its three skills, whether it was recruited, its level, experience and the ten
// kinds it wears.
//
//     {"HeroesList":[{"HeroType":0,"SkillLevels":[0,0,-1],"Bought":false,"Level":1,
//                     "Experience":0.0,"Equipment":[1007,1007,1007,1007,1007,1007,1007,1007,1007,1007]}, ...]}
#pragma once

#include <vector>

#include "game/core/HeroType.h"
#include "game/core/ItemType.h"
#include "game/player/RecordCheck.h"

namespace game {

struct HeroValues {
    game::HeroType HeroType = game::HeroType::None;
    std::vector<int> SkillLevels;  // skill slots 0, 1, 2; -1 = not learnt
    bool Bought = false;
    int Level = 1;
    float Experience = 0.0f;
    std::vector<ItemType> Equipment;  // ten kinds, None for an empty slot

    template <class V>
    void visitFields(V& v) {
        v("HeroType", HeroType);
        v("SkillLevels", SkillLevels);
        v("Bought", Bought);
        v("Level", Level);
        v("Experience", Experience);
        v("Equipment", Equipment);
    }
};

struct HeroesSave {
    std::vector<HeroValues> HeroesList;

    static HeroesSave& Instance();

    // HeroesList becomes the state of every hero of the hero list, in order.
    void PrepareHeroesToSave();

    // Gives each listed hero its saved state; heroes without an entry keep theirs.
    static void SetLoadedHeroes(const std::vector<HeroValues>& values);

    // Drops entries that name no hero; keeps at most three skill levels, each from -1 (not
    // learnt) up to the top rank of the hero's skill in that slot; an equipment list that is
    // not ten long is ignored (the hero keeps what it wears) and an unknown kind in it becomes
    // an empty slot; a level below 1 becomes 1 and negative experience 0.
    void Sanitize(RecordCheck& check);

    template <class V>
    void visitFields(V& v) {
        v("HeroesList", HeroesList);
    }
};

}  // namespace game
