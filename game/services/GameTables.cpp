/*
 * Runs the table initialisers one after another in a fixed order, then asks for the audio service,
 * which does nothing when one already exists.
 */
#include "game/services/GameTables.h"

#include "game/core/Content.h"
#include "game/core/FriendlyData.h"
#include "game/core/HeroData.h"
#include "game/core/Mission.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "game/services/Audio.h"

namespace game {

void InitGameTables() {
    Content::Init();
    FriendlyData::Init();
    SkillData::Init();
    HeroData::Init();
    Mission::Init();
    Skills::Init();
    Hero::Init();
    Audio::Create();
}

}  // namespace game
