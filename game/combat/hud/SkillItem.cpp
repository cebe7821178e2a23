/*
 * Runs one skill button, whose availability depends on three separate locks: cooldown, casting and
 * lesson. Each change ends in refreshInteractable(), which enables the button only when all three
 * are off, and Usable() reads the answer back from the button. Set must give the item a skill
 * before clicks or the seconds counter have any effect.
 */
#include "game/combat/hud/SkillItem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/EnumNames.h"
#include "game/core/ISkill.h"
#include "game/ui/UiHelpers.h"

namespace game {

void SkillItem::awake() {
    mButton = engine::Handle(getComponent<engine::ui::Button>());
    mIcon = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Icon"));
    mCooldown = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Cooldown"));
    if (engine::GameObject* time = gameObject().find("Time")) mTime = engine::Handle(time->getComponent<engine::ui::Text>());
    mAnimator = engine::Handle(getComponent<engine::Animator>());
    if (engine::ui::Button* b = mButton.get())
        b->onClick.add([h = engine::Handle<SkillItem>(this)] {
            if (SkillItem* s = h.get()) s->onClick();
        });
}

void SkillItem::Set(ISkill& skill) {
    if (!gameObject().activeInHierarchy()) return;
    mSkill = &skill;
    if (engine::ui::Image* icon = mIcon.get()) ShowIcon(*icon, EnumName(skill.State()));
}

void SkillItem::Reset() {
    if (!gameObject().activeInHierarchy()) return;
    // Clears the cooldown lock without the ready glow, which belongs to a cooldown that really ran
    // out. The casting and lesson locks stay as they are.
    mLockedByCooldown = false;
    if (engine::ui::Image* overlay = mCooldown.get()) overlay->setFillAmount(0);
    if (engine::ui::Image* icon = mIcon.get()) icon->setGreyscale(false);
    showSecondsLeft(false);
    refreshInteractable();
}

void SkillItem::UpdateCooldown(float fraction) {
    // For a 12 second skill the limit is 0.12 seconds: with more left the button is locked, from
    // there on it counts as ready.
    if (fraction > kReadyShare) {
        mLockedByCooldown = true;
        if (engine::ui::Image* overlay = mCooldown.get()) overlay->setFillAmount(fraction);
        if (engine::ui::Image* icon = mIcon.get()) icon->setGreyscale(true);
        showSecondsLeft(true);
    } else if (mLockedByCooldown && !mLockedByCasting) {
        // Reached only while the lock is still set, so the glow plays once per cooldown and not
        // every frame. During a cast the lock and the shade stay, and a later call finishes the
        // job.
        mLockedByCooldown = false;
        if (engine::Animator* a = mAnimator.get(); a && a->isActiveAndEnabled()) a->play("SkillReadyGlow");
        if (engine::ui::Image* overlay = mCooldown.get()) overlay->setFillAmount(0);
        if (engine::ui::Image* icon = mIcon.get()) icon->setGreyscale(false);
        showSecondsLeft(false);
    }
    refreshInteractable();
}

void SkillItem::showSecondsLeft(bool cooling) {
    engine::ui::Text* time = mTime.get();
    if (!time) return;
    // Rounded up, so 2.3 seconds reads 3 and the last fraction reads 1, not 0. The value -1 stands
    // for no number and hides the text.
    const int seconds = cooling && mSkill ? static_cast<int>(std::ceil(mSkill->Cooldown())) : -1;
    if (seconds == mSecondsShown) return;  // the text changes once a second, not every frame
    mSecondsShown = seconds;
    time->gameObject().setActive(seconds > 0);
    if (seconds > 0) time->setText(std::to_string(seconds));
}

void SkillItem::SetLockedByCasting(bool state) {
    mLockedByCasting = state;
    refreshInteractable();
}

void SkillItem::SetLockedByLesson(bool state) {
    mLockedByLesson = state;
    refreshInteractable();
}

bool SkillItem::Usable() const {
    const engine::ui::Button* b = mButton.get();
    return b && b->interactable();
}

void SkillItem::refreshInteractable() {
    // Lifting one lock cannot enable a button that another still holds.
    if (engine::ui::Button* b = mButton.get()) b->setInteractable(!mLockedByCooldown && !mLockedByCasting && !mLockedByLesson);
}

void SkillItem::onClick() {
    HeroFight* hero = Fight::SelectedHero.get();
    // Checked again at the click, since the hero can be blocked while the button itself is still
    // enabled.
    if (!hero || !mSkill || !Usable() || hero->Blocked()) return;
    if (!mSkill->data().IsNeedTarget) {
        hero->UseSkill(*mSkill, nullptr);
        return;
    }
    // A dead target counts as none, so the skill is not spent on it.
    if (Character* target = hero->Target.get(); target && target->IsAlive()) {
        hero->UseSkill(*mSkill, target);
        return;
    }
    // The touch only picks the target; the next one uses the skill on it.
    if (Enemy* nearest = hero->GetNearestTarget()) hero->SetTarget(nearest);
}

}  // namespace game
