// The advert service the game ships: no network and no outside provider. A load finishes
// after a short delay; its "video" is the scene's advert card (AdvertCard), a full-screen
// hint about play made of the game's own art with a countdown: watched to its end it
// rewards, closed early it does not.
//
// It reads its behaviour from the settings store at each load, so a player's build and a
// test can set it without a rebuild:
//
//   float AdLoadDelay=1.5     seconds a load takes (0: it ends with the frame it was asked in)
//   int AdFailLoads=0         the next N loads fail ("No fill"); each failure counts one off
//                             and is written to the store at once, so it spans runs
//   float AdExpireSeconds=3600  how long a loaded video stays loaded before it vanishes
//
// A video that is not loaded cannot be shown: Show then does nothing, as a provider's does.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "game/services/AdvertService.h"

namespace game {

class AdvertCard;

class LocalAdvertService : public AdvertService {
public:
    static constexpr const char* LoadDelayKey = "AdLoadDelay";
    static constexpr const char* FailLoadsKey = "AdFailLoads";
    static constexpr const char* ExpireKey = "AdExpireSeconds";
    static constexpr float DefaultLoadDelay = 1.5f;
    static constexpr float DefaultExpireSeconds = 3600.0f;

    ~LocalAdvertService() override;

    void Initialize(std::function<void()> done) override;
    bool IsLoaded() override;
    void LoadAd(const std::string& adUnitId) override;
    void Show() override;

    // For tests and the log: what the service is doing.
    bool IsLoading() const { return loading_; }
    bool IsShowing() const { return showing_; }
    int LoadRequests() const { return loadRequests_; }

protected:
    void Advance() override;

private:
    void FinishLoad();
    void CardEnded(bool watched);

    bool initialized_ = false;
    std::function<void()> initDone_;
    bool loading_ = false;
    double loadEndsAt_ = 0;
    std::string adUnitId_;
    bool loaded_ = false;
    double expiresAt_ = 0;
    bool showing_ = false;
    int loadRequests_ = 0;
    engine::Handle<AdvertCard> card_;
};

}  // namespace game
