/*
 * Switches the chest between two looks, closed or open with its gold, as the lock reports success.
 * Opened enters the open state and starts CloseAgain, which waits and then returns to ShowClosed.
 * Show goes through ShowClosed as well, so an earlier opening is not left on view.
 */
#include "game/village/shell/PanelChest.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelChest::Awake() {
    Panel::Awake();
    mLock = engine::Handle(FindPart<Lockpicking>(gameObject(), "Lock"));
    mClosed = engine::Handle(FindChild(gameObject(), "Chest"));
    mOpen = engine::Handle(FindChild(gameObject(), "ChestOpen"));
    mReward = engine::Handle(FindChild(gameObject(), "Reward"));
    mRewardCount = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Reward/Count"));
    // The lock keeps a handle to the panel rather than a bare pointer, so a call after the panel
    // is gone does nothing.
    if (Lockpicking* lock = mLock.get())
        lock->OnOpened = [h = engine::Handle<PanelChest>(this)](int gold) {
            if (PanelChest* p = h.get()) p->Opened(gold);
        };
    ShowClosed();
}

void PanelChest::Show() {
    stopAllRoutines();
    ShowClosed();
    Panel::Show();
}

void PanelChest::ShowClosed() {
    shownReward_ = 0;
    SetShown(mClosed.get(), true);
    SetShown(mOpen.get(), false);
    SetShown(mReward.get(), false);
}

void PanelChest::Opened(int gold) {
    shownReward_ = gold;
    SetShown(mClosed.get(), false);
    SetShown(mOpen.get(), true);
    if (engine::GameObject* reward = mReward.get()) {
        reward->setActive(true);
        // Back to full size first, so the punch does not start from a scale left by an interrupted
        // one.
        reward->transform().setLocalScale(engine::Vec3::one());
        engine::Tweens::punchScale(reward->transform(), {0.35f, 0.35f, 0}, 0.5f, 4, 0.5f);
    }
    if (auto* count = mRewardCount.get()) {
        // Appended rather than "+" + text: GCC's optimiser warns falsely (-Wrestrict) on that.
        std::string shown = "+";
        shown += std::to_string(gold);
        count->setText(shown);
    }
    // The wait of an earlier opening would close this one too soon.
    stopAllRoutines();
    if (isActiveAndEnabled()) startRoutine(CloseAgain());
}

// The chest stands open while the lock shows its opening, then waits closed for the next try.
engine::Routine PanelChest::CloseAgain() {
    // Swell steps lie between pins, hence one fewer than the pins: five pins would give four
    // steps, plus the settling time.
    co_await engine::Wait(Lockpicking::SwellStep * (Lockpicking::PinCount - 1) + Lockpicking::SettleSeconds);
    ShowClosed();
}

}  // namespace game
