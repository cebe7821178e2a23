/*
 * Plays the victory banner, then leads on to the loot and the summary. Show starts the animation
 * and a routine that waits for its end; the routine or a tap, whichever is first, calls
 * ShowLootPanel. That opens the loot beside the inventory, and closing the inventory opens
 * PanelEndMission. The flags mShown and mLootShown let each stage happen once.
 */
#include "game/world/results/PanelBeforeEnd.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/text/Language.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInventory.h"
#include "game/world/results/PanelEndMission.h"
#include "game/world/results/PanelLoot.h"
#include "game/world/results/PanelMissionFailed.h"

namespace game {

void PanelBeforeEnd::Awake() {
    Panel::Awake();
    _animator = engine::Handle(getComponent<engine::Animator>());
    mTextInfo = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "TextInfo"));
    if (auto* tap = getComponent<engine::ui::Button>())
        tap->onClick.add([h = engine::Handle<PanelBeforeEnd>(this)] {
            if (PanelBeforeEnd* p = h.get()) p->ShowLootPanel();
        });
}

void PanelBeforeEnd::Start() {
    if (auto* t = mTextInfo.get()) t->setText(Language::GetString(TranslateState::Win) + "!");
}

void PanelBeforeEnd::Show() {
    if (mShown) return;
    // A defeat already shown wins over a victory reported later, so a fight cannot end both ways.
    if (const PanelMissionFailed* failed = ManagerUI::GetPanel<PanelMissionFailed>(); failed && failed->WasShown()) {
        engine::Log::warning("Victory banner refused: the fight was already lost");
        return;
    }
    mShown = true;
    ShowSilent();
    Audio::PlayOneTime(SoundType::win);
    if (auto* animator = _animator.get()) animator->play(AnimationState, 0);
    if (auto* t = mTextInfo.get()) engine::Tweens::punchScale(t->gameObject().transform(), {2, 2, 2}, 0.8f, 2, 1);
    // The routine is kept so that a tap can stop it before the wait is over.
    mWaiting = startRoutine(waitForLoot());
}

engine::ui::Button* PanelBeforeEnd::CloseControl() { return Usable(getComponent<engine::ui::Button>()); }

// Without an animator, or once it has left the banner's state, there is nothing to wait for. A
// normalized time of 1 means the clip has played through once.
bool PanelBeforeEnd::animationPlayed() const {
    const engine::Animator* animator = _animator.get();
    if (!animator) return true;
    const engine::AnimatorStateInfo state = animator->currentStateInfo();
    return !state.isName(AnimationState) || state.normalizedTime >= 1.0f;
}

engine::Routine PanelBeforeEnd::waitForLoot() {
    float waited = 0;
    // Real time: an inventory left open (time stopped) must not keep the player here.
    while (!animationPlayed() && waited < LongestWait) {
        co_await engine::NextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    // Cleared first because ShowLootPanel stops mWaiting, which would otherwise be this very
    // routine while it is running.
    mWaiting = {};
    ShowLootPanel();
}

void PanelBeforeEnd::ShowLootPanel() {
    // The tap and the routine can both arrive here, and the second one is turned away. A tap
    // before the banner was shown is ignored too.
    if (mLootShown || !mShown) return;
    mLootShown = true;
    stopRoutine(mWaiting);
    HideSilent();
    PanelLoot* loot = ManagerUI::GetPanel<PanelLoot>();
    PanelInventory* inventory = PanelInventory::Find();
    PanelEndMission* summary = ManagerUI::GetPanel<PanelEndMission>();
    // Runs later, when the inventory closes, so it holds a handle to the summary and leaves one
    // that is already open alone.
    auto openSummary = [s = engine::Handle<PanelEndMission>(summary)] {
        if (PanelEndMission* end = s.get(); end && !end->IsShown()) {
            end->Set();
            end->Show();
        }
    };
    if (!loot || !inventory) {
        // A scene without the loot pair still pays the fight.
        engine::Log::warning("Victory: no loot panel or inventory in this scene");
        openSummary();
        return;
    }
    loot->Show();
    inventory->Show(*loot, {230, 0});
    // The summary waits for the inventory to close, which gives the player time to take the loot
    // first.
    inventory->CloseInventory.push_back(openSummary);
}

}  // namespace game
