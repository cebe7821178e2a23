/*
 * Lists the skills of one hero as rows made from a template. Set appends rows and Refresh clears
 * before calling it, so the hero stored by the last Set is the one redrawn.
 */
#include "game/village/recruitment/PanelSkills.h"

#include "engine/core/GameObject.h"
#include "game/core/TutorialFlags.h"
#include "game/heroes/Hero.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelSkills::Awake() {
    Panel::Awake();
    SetPosition({0, 15});
    if (engine::GameObject* content = FindChild(gameObject(), "ScrollView/Viewport/Content"))
        mContent = engine::Handle(&engine::ui::rectOf(*content));
}

// Does not clear: calling it twice in a row would list the skills twice. A null hero or missing
// content adds no rows, and null skills are passed over.
void PanelSkills::Set(Hero* hero) {
    mHero = hero;
    engine::ui::RectTransform* content = mContent.get();
    if (!hero || !content) return;
    for (ISkill* skill : hero->Skill) {
        if (!skill) continue;
        if (SkillBuyItem* row = AddContentItem(RowTemplate, *content)) row->Set(skill);
    }
}

void PanelSkills::Refresh() {
    ClearContent();
    Set(mHero);
}

void PanelSkills::Hide() {
    if (TutorialFlags::Instance().IsActive) {
        HideSilent();
        return;
    }
    PanelDynamicContent<SkillBuyItem>::Hide();
}

}  // namespace game
