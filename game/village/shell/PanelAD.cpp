/*
 * Offers a rewarded video after a delay and pays diamonds for watching it. The timer either shows
 * the button for a loaded video or requests one, whose loaded event shows the button later. ShowAd
 * asks the player, onYes starts the video, and its rewarded and closed events hide the offer and
 * restart the timer, which begins the next round. The advert service outlives the panel's enabled
 * time, so subscriptions are made in onEnable and undone in onDisable.
 */
#include "game/village/shell/PanelAD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/core/GameEventManager.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/core/text/TextPlaceholders.h"
#include "game/player/Player.h"
#include "game/services/AdvertService.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/goods/PanelInfo.h"

namespace game {

// A stored setting overrides the built-in id; it is read at each load request, so a change applies
// from the next one.
std::string PanelAD::RewardedAdId() {
    return engine::SettingsStore::global().GetString(AdUnitKey, DefaultRewardedAdId);
}

void PanelAD::awake() {
    mAnimator = engine::Handle(getComponent<AdButtonAnimator>());
    if (auto* button = getComponent<engine::ui::Button>())
        button->onClick.add([h = engine::Handle<PanelAD>(this)] {
            if (PanelAD* p = h.get()) p->onClick();
        });
}

void PanelAD::onEnable() {
    AdvertService& service = AdvertService::Get();
    service.Initialize([] { engine::Log::info("[PANELAD] Advert service ready"); });
    RewardBasedVideoAd& video = service.Video();
    const engine::Handle<PanelAD> h(this);
    // The returned tokens are kept because onDisable needs them to remove exactly these listeners.
    listening_.loaded = video.OnAdLoaded.Add([h] {
        if (PanelAD* p = h.get()) p->RewardBasedVideoAd_OnAdLoaded();
    });
    listening_.failed = video.OnAdFailedToLoad.Add([h](const std::string& message) {
        if (PanelAD* p = h.get()) p->RewardBasedVideoAd_OnAdFailedToLoad(message);
    });
    listening_.rewarded = video.OnAdRewarded.Add([h] {
        if (PanelAD* p = h.get()) p->RewardBasedVideoAd_OnAdRewarded();
    });
    listening_.closed = video.OnAdClosed.Add([h] {
        if (PanelAD* p = h.get()) p->RewardBasedVideoAd_OnAdClosed();
    });
    subscribed_ = true;
    RestartAdTimer();
}

void PanelAD::onDisable() {
    stopAllRoutines();
    if (!subscribed_) return;
    subscribed_ = false;
    // Find may give null, unlike the Get used on enabling, so a service that no longer exists is
    // simply skipped.
    if (AdvertService* service = AdvertService::Find()) {
        RewardBasedVideoAd& video = service->Video();
        video.OnAdLoaded.Remove(listening_.loaded);
        video.OnAdFailedToLoad.Remove(listening_.failed);
        video.OnAdRewarded.Remove(listening_.rewarded);
        video.OnAdClosed.Remove(listening_.closed);
    }
    listening_ = {};
}

// Stops the old timer first, so repeated calls leave one timer running, counted from the last
// call. An inactive panel starts none; onEnable does that later.
void PanelAD::RestartAdTimer() {
    stopAllRoutines();
    if (isActiveAndEnabled()) startRoutine(StartAdTimer());
}

engine::Routine PanelAD::StartAdTimer() {
    co_await engine::Wait(OfferDelay);
    // No advert is offered during the lesson: the offer waits for its end.
    if (TutorialFlags::Instance().IsActive) co_await engine::Until([] { return !TutorialFlags::Instance().IsActive; });
    AdvertService& service = AdvertService::Get();
    // A video already loaded raises no new event here, so the button is shown directly.
    if (service.IsLoaded()) ShowButton();
    else service.LoadAd(RewardedAdId());
}

engine::Routine PanelAD::RetryAfterFailure() {
    co_await engine::Wait(RetryDelay);
    RestartAdTimer();
}

void PanelAD::ShowButton() {
    if (TutorialFlags::Instance().IsActive) {
        RestartAdTimer();  // loaded as the lesson began: offered once it is over
        return;
    }
    if (AdButtonAnimator* a = mAnimator.get()) a->Play("ShowAD");
}

void PanelAD::HideButton() {
    // The state check keeps a button that is already out, or on its way, from playing the hide
    // again.
    if (AdButtonAnimator* a = mAnimator.get(); a && a->CurrentState() != "HideAD") a->Play("HideAD");
}

void PanelAD::CloseQuestion() {
    if (PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>(); q && q->IsShown()) q->Hide();
}

void PanelAD::ShowAd() {
    if (TutorialFlags::Instance().IsActive) return;
    PanelQuestion* q = ManagerUI::GetPanel<PanelQuestion>();
    if (!q) return;
    const engine::Handle<PanelAD> h(this);
    const engine::Handle<PanelQuestion> hq(q);
    // The handles let either answer arrive after its panel is gone without touching it.
    q->Set(Language::GetString(TranslateState::AdQuestion),
           [h] {
               if (PanelAD* p = h.get()) p->onYes();
           },
           [hq] {
               if (PanelQuestion* question = hq.get()) question->Hide();
           },
           nullptr);
    q->Show();
}

void PanelAD::onYes() {
    AdvertService& service = AdvertService::Get();
    // The offered video may be gone by now (expired, or taken): no video, no wait for one.
    if (!service.IsLoaded()) {
        CloseQuestion();
        HideButton();
        RestartAdTimer();
        return;
    }
    service.Show();  // the question stays open behind the video
}

void PanelAD::RewardBasedVideoAd_OnAdLoaded() { ShowButton(); }

void PanelAD::RewardBasedVideoAd_OnAdFailedToLoad(const std::string& message) {
    // The wait is a routine of this panel, so disabling the panel or restarting the timer drops
    // the pending retry.
    startRoutine(RetryAfterFailure());
    engine::Log::warning("[PANELAD] Failed to load ad: " + message);
}

void PanelAD::RewardBasedVideoAd_OnAdRewarded() {
    HideButton();
    CloseQuestion();
    if (PanelInfo* info = ManagerUI::GetPanel<PanelInfo>()) {
        info->Set(fillPlaceholders(Language::GetString(TranslateState::AdReward), placeholderText(RewardDiamonds)), {},
                  true);
        info->Show();
    }
    // The diamonds are added before the save request, so the save can include them.
    Player::AddDiamond(RewardDiamonds);
    // Saved at once: a crash right after the video must not take the diamonds.
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    RestartAdTimer();
}

// Also covers a video closed without a reward. After a reward it repeats the same steps: the
// hidden button and closed question are left alone, and the timer just starts over.
void PanelAD::RewardBasedVideoAd_OnAdClosed() {
    HideButton();
    CloseQuestion();
    RestartAdTimer();
}

}  // namespace game
