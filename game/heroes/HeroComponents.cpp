/*
 * Ties ten component classes to the text keys under which ComponentTypes knows them, all in one
 * function of add calls. The template argument picks the class and the string is the name that
 * content uses. The two are spelled alike but are not linked, so renaming a class leaves its key
 * as it was.
 */
#include "game/heroes/HeroComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/heroes/TeamHandler.h"
#include "game/village/CharacterItem.h"
#include "game/village/HeroCity.h"
#include "game/village/PanelCharacterBuy.h"
#include "game/village/PanelChoose.h"
#include "game/village/PanelRecruit.h"
#include "game/village/PanelSkills.h"
#include "game/village/PanelStatistics.h"
#include "game/village/SkillBuyItem.h"
#include "game/village/SkillRecruitItem.h"

namespace game {

void registerHeroComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<TeamHandler>("TeamHandler");
    ComponentTypes::add<HeroCity>("HeroCity");
    ComponentTypes::add<PanelCharacterBuy>("PanelCharacterBuy");
    ComponentTypes::add<CharacterItem>("CharacterItem");
    ComponentTypes::add<PanelRecruit>("PanelRecruit");
    ComponentTypes::add<SkillRecruitItem>("SkillRecruitItem");
    ComponentTypes::add<PanelChoose>("PanelChoose");
    ComponentTypes::add<PanelSkills>("PanelSkills");
    ComponentTypes::add<SkillBuyItem>("SkillBuyItem");
    ComponentTypes::add<PanelStatistics>("PanelStatistics");
}

}  // namespace game
