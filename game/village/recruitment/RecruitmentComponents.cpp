/*
 * Ties the recruitment component classes to the names under which content refers to them. It has
 * to run before content that uses these names is loaded.
 */
#include "game/village/recruitment/RecruitmentComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/recruitment/CharacterItem.h"
#include "game/village/recruitment/PanelCharacterBuy.h"
#include "game/village/recruitment/PanelChoose.h"
#include "game/village/recruitment/PanelRecruit.h"
#include "game/village/recruitment/PanelSkills.h"
#include "game/village/recruitment/PanelStatistics.h"
#include "game/village/recruitment/SkillBuyItem.h"
#include "game/village/recruitment/SkillRecruitItem.h"

namespace game {

void registerRecruitmentComponents() {
    using engine::ComponentTypes;
    // The string is the key, separate from the C++ name: renaming a class leaves content working
    // as long as its string stays the same, while changing the string breaks content that uses it.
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
