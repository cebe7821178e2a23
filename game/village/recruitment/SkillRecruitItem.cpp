/*
 * Shows a skill's icon and opens its preview card on a touch. PanelRecruit switches the item on
 * and off per hero, so the click listener is added on enabling and removed on disabling.
 */
#include "game/village/recruitment/SkillRecruitItem.h"

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/core/ISkill.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelPreview.h"

namespace game {

void SkillRecruitItem::findParts() {
    mRect = engine::Handle(&engine::ui::rectOf(gameObject()));
    if (!mIcon.get()) mIcon = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Icon"));
}

void SkillRecruitItem::onEnable() {
    if (auto* b = getComponent<engine::ui::Button>())
        b->onClick.add([h = engine::Handle<SkillRecruitItem>(this)] {
            if (SkillRecruitItem* s = h.get()) s->OnClick();
        });
}

void SkillRecruitItem::onDisable() {
    // Without this, every further enabling would add another listener and one touch would call
    // OnClick several times. It clears all listeners of the button, including those added
    // elsewhere.
    if (auto* b = getComponent<engine::ui::Button>()) b->onClick.removeAll();
}

void SkillRecruitItem::Set(ISkill* skill) {
    // There is no awake lookup, so Set must find the parts before it draws.
    findParts();
    Skill = skill;
    if (auto* icon = mIcon.get(); icon && skill) ShowIcon(*icon, EnumName(skill->State()), true);
}

void SkillRecruitItem::OnClick() {
    PanelPreview* card = ManagerUI::GetPanel<PanelPreview>();
    if (!Skill || !card) return;
    card->Show();
    card->Set(engine::ui::rectOf(gameObject()), *Skill, false, true);
}

}  // namespace game
