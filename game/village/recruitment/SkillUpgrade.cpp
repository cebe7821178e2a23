/*
 * Looks up the price of a skill's next rank, checks it against the player's purse and carries out
 * the paid raise.
 */
#include "game/village/recruitment/SkillUpgrade.h"

#include "game/core/SkillData.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/village/recruitment/PanelSkills.h"

namespace game {

SkillUpgrade SkillUpgrade::Next(ISkill& skill) {
    SkillUpgrade u;
    u.gold = SkillData::GetUpgradeGoldCost(skill.State(), skill.Level());
    u.diamonds = SkillData::GetUpgradeDiamondsCost(skill.State(), skill.Level());
    // One missing price clears both, because exists() looks at gold alone: gold 200 with diamonds
    // -1 becomes -1 and -1.
    if (u.gold == -1 || u.diamonds == -1) u = {};
    return u;
}

bool SkillUpgrade::affordable() const {
    return exists() && Player::IsEnoughtGold(gold) && Player::IsEnoughtDiamond(diamonds);
}

bool SkillUpgrade::Upgrade(ISkill& skill) {
    const SkillUpgrade next = Next(skill);
    // The level is raised only after Pay succeeds, so a refused payment leaves the skill as it
    // was.
    if (!next.exists() || !Player::Pay(next.gold, next.diamonds)) return false;
    skill.SetLevel(skill.Level() + 1);
    Audio::PlayOneTime(SoundType::coins);
    if (PanelSkills* panel = ManagerUI::GetPanel<PanelSkills>(); panel && panel->IsShown()) panel->Refresh();
    return true;
}

}  // namespace game
