/*
 * Links the three skill buttons to the selected hero's skills and keeps their cooldowns current.
 * Awake finds the buttons and hides them, Set shows and fills those the hero has learnt, and
 * update() then passes on each skill's remaining time every frame. Cooldown time lives in the
 * skill, so switching heroes loses none of it; the buttons receive only a share between what is
 * left and the full length.
 */
#include "game/combat/hud/PanelFight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/GameEventManager.h"
#include "game/core/ISkill.h"
#include "game/heroes/Hero.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

PanelFight* PanelFight::Find() { return ManagerUI::GetPanel<PanelFight>(); }

void PanelFight::Awake() {
    TakeRect();  // on screen for the whole fight
    _changeCharacterBtn = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Left/ChangeCharacter"));
    if (engine::ui::Button* b = _changeCharacterBtn.get())
        b->onClick.add([h = engine::Handle<PanelFight>(this)] {
            // The handle is looked up at click time, so a click that outlives the panel does
            // nothing.
            if (PanelFight* p = h.get()) p->OnClickChangeCharacter();
        });
    for (std::size_t i = 0; i < mSkillItems.size(); ++i) {
        SkillItem* item = FindPart<SkillItem>(gameObject(), "Right/Skill_" + std::to_string(i + 1));
        mSkillItems[i] = engine::Handle(item);
        if (item) item->gameObject().setActive(false);
    }
}

void PanelFight::Start() {
    const Fight* fight = Fight::instance.get();
    if (engine::ui::Button* b = _changeCharacterBtn.get())
        b->gameObject().setActive(fight && fight->mHero.size() > 1);
}

void PanelFight::OnClickChangeCharacter() {
    GameEventManager::Dispatch(GameEventManager::Event::ClickChangeCharacterButton);
}

void PanelFight::Set(HeroFight* hero) {
    if (!hero || !hero->mHero) return;
    for (std::size_t i = 0; i < mSkillItems.size(); ++i) {
        SkillItem* item = mSkillItems[i].get();
        if (!item) continue;
        ISkill* skill = hero->mHero->Skill[i];
        // Must come before the item's Set and Reset, which ignore a button that is not active. An
        // unlearnt skill thus leaves the item's old skill in place, which is why the cooldown
        // below is passed only if the item took this one.
        item->gameObject().setActive(skill && skill->Level() != -1);
        if (!skill) continue;
        item->Set(*skill);
        item->Reset();
        // A skill still cooling from before (another hero was selected) stays locked.
        if (item->mSkill == skill) item->UpdateCooldown(RemainingShare(*skill, skill->Cooldown()));
    }
}

float PanelFight::RemainingShare(ISkill& skill, float cooldown) {
    // With 3 seconds left of 12 the share is 0.25. A skill without a cooldown gives 0, which means
    // ready, instead of a division by zero.
    const float full = skill.data().GetCooldown(skill.Level());
    return full > 0 ? cooldown / full : 0.0f;
}

void PanelFight::UpdateCooldown(ISkill& skill, float cooldown) {
    if (skill.Level() == -1) return;
    for (auto& h : mSkillItems)
        if (SkillItem* item = h.get(); item && item->mSkill == &skill) item->UpdateCooldown(RemainingShare(skill, cooldown));
}

void PanelFight::update() {
    for (auto& h : mSkillItems)
        if (SkillItem* item = h.get(); item && item->mSkill) UpdateCooldown(*item->mSkill, item->mSkill->Cooldown());
}

void PanelFight::SetButtons(bool state) {
    for (auto& h : mSkillItems) {
        SkillItem* item = h.get();
        if (!item || !item->gameObject().activeInHierarchy()) continue;
        // The casting lock has to change first: UpdateCooldown does not lift a cooldown lock while
        // the casting lock is on.
        item->SetLockedByCasting(state);
        // A cooldown that ends during the cast lights its button up once the cast is over.
        if (!state && item->mSkill) item->UpdateCooldown(RemainingShare(*item->mSkill, item->mSkill->Cooldown()));
    }
}

}  // namespace game
