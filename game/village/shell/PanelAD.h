// The village's advert button: RewardDiamonds diamonds for a watched video. OfferDelay seconds
// after the village opens (or after the last video went) the button comes in once the
// advert service has a video ready; asked for one that failed to load, it tries again
// RetryDelay seconds later. Tapped, it asks first; Yes plays the video when one is still
// loaded (else the question closes and the cycle starts over); a video watched to its end
// pays the diamonds, shows the reward and asks for a save at once; a video closed early pays
// nothing.
//
// While the lesson runs the button does not come in and a tap on it does nothing. All its
// waiting is its own timed routines, so a disabled button or a village left ends them.
//
// It sits on the button, beside the button's animator (AdButtonAnimator, states "ShowAD"
// and "HideAD"). The ad unit is the setting "RewardedAdId" of the settings store.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/village/shell/AdButtonAnimator.h"

namespace game {

class PanelAD : public engine::Component {
public:
    static constexpr int RewardDiamonds = 4;
    static constexpr float OfferDelay = 10.0f;
    static constexpr float RetryDelay = 20.0f;
    static constexpr const char* AdUnitKey = "RewardedAdId";
    static constexpr const char* DefaultRewardedAdId = "emberdeep-local/rewarded";

    engine::Handle<AdButtonAnimator> mAnimator;

    // The ad unit the button asks videos for.
    static std::string RewardedAdId();

    void RestartAdTimer();
    void onClick() { ShowAd(); }
    void ShowAd();
    void onYes();

    void RewardBasedVideoAd_OnAdLoaded();
    void RewardBasedVideoAd_OnAdFailedToLoad(const std::string& message);
    void RewardBasedVideoAd_OnAdRewarded();
    void RewardBasedVideoAd_OnAdClosed();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine StartAdTimer();
    engine::Routine RetryAfterFailure();
    void ShowButton();
    void HideButton();
    void CloseQuestion();

    struct Listening {
        int loaded = 0, failed = 0, rewarded = 0, closed = 0;
    };
    Listening listening_;
    bool subscribed_ = false;
};

}  // namespace game
