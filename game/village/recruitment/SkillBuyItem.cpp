/*
 * Draws one skill's rank and icon in a row and answers a touch on it. Both awake and Set go
 * through findParts, so either may come first. A touch asks SkillUpgrade for the next price and
 * leads either to a message or to the preview card.
 */
#include "game/village/recruitment/SkillBuyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/EnumNames.h"
#include "game/core/ISkill.h"
#include "game/core/text/Language.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/recruitment/SkillUpgrade.h"

namespace game {

void SkillBuyItem::findParts() {
    // A live mRect marks the lookup as done, so the second caller returns at once.
    if (mRect.get()) return;
    engine::GameObject& self = gameObject();
    mRect = engine::Handle(&engine::ui::rectOf(self));
    mIcon = engine::Handle(FindPart<engine::ui::Image>(self, "Icon"));
    mText = engine::Handle(FindPart<engine::ui::Text>(self, "Text"));
    // A row without a "Name" child leaves mName empty, and Set then skips the name.
    if (engine::GameObject* name = self.find("Name")) mName = engine::Handle(name->getComponent<engine::ui::Text>());
}

void SkillBuyItem::awake() {
    findParts();
    if (auto* b = getComponent<engine::ui::Button>())
        b->onClick.add([h = engine::Handle<SkillBuyItem>(this)] {
            if (SkillBuyItem* s = h.get()) s->onClick();
        });
}

void SkillBuyItem::Set(ISkill* skill) {
    findParts();  // a row may be filled before it first shows
    Skill = skill;
    if (!skill) return;
    // Levels count from 0 and -1 means not learnt: level 0 reads as rank 1, level 2 as rank 3.
    const bool learnt = skill->Level() != -1;
    if (auto* t = mText.get())
        t->setText(learnt ? Language::GetString(TranslateState::Rank, skill->Level() + 1)
                          : Language::GetString(TranslateState::Inactive));
    if (auto* t = mName.get()) t->setText(Language::GetString(skill->data().mName));
    if (auto* icon = mIcon.get()) {
        ShowIcon(*icon, EnumName(skill->State()), true);
        icon->setGreyscale(!learnt);
    }
}

void SkillBuyItem::onClick() {
    if (!Skill) return;
    PanelPreview* card = ManagerUI::GetPanel<PanelPreview>();
    // Tested before the card is needed, so the last-rank message appears even when the scene has
    // no preview card.
    if (!SkillUpgrade::Next(*Skill).exists()) {
        PanelInfo::ShowMessage(TranslateState::InfoMaxUpgrade);
        if (card) card->HideSilent();
        return;
    }
    if (!card) return;
    card->Show();
    card->Set(engine::ui::rectOf(gameObject()), *Skill, true, false);
}

}  // namespace game
