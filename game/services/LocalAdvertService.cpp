/*
 * Imitates an advert provider by polling the clock. LoadAd only notes when the load will end;
 * Advance sees that moment pass and FinishLoad decides the outcome. Show hands the video to the
 * scene's card, whose callback leads to CardEnded. Results go out as news posted to Video().
 */
#include "game/services/LocalAdvertService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StorageError.h"
#include "game/services/AdvertCard.h"
#include "game/ui/ManagerUI.h"

namespace game {
namespace {

// As the frame loop's timed waits: a moment counts as reached within a rounding error.
constexpr double kTimeTolerance = 1e-7;

double Now() { return engine::Time::unscaledTime(); }

}  // namespace

LocalAdvertService::~LocalAdvertService() {
    // The card was given a callback that captures this service, so a card still alive is told
    // before the service goes.
    if (AdvertCard* card = card_.get()) card->Forget();
}

void LocalAdvertService::Initialize(std::function<void()> done) {
    // A repeated call is ignored together with its callback; the first callback waits for the next
    // Advance.
    if (initialized_) return;
    initialized_ = true;
    initDone_ = std::move(done);
}

bool LocalAdvertService::IsLoaded() {
    // Expiry is noticed only when someone asks, so this query can change the state.
    if (loaded_ && Now() + kTimeTolerance >= expiresAt_) {
        loaded_ = false;
        engine::Log::info("Local advert service: the loaded video expired");
    }
    return loaded_;
}

void LocalAdvertService::LoadAd(const std::string& adUnitId) {
    ++loadRequests_;
    if (loading_ || IsLoaded() || showing_) return;  // one video at a time
    const engine::SettingsStore& settings = engine::SettingsStore::global();
    const float delay = settings.GetFloat(LoadDelayKey, DefaultLoadDelay);
    loading_ = true;
    loadEndsAt_ = Now() + (delay > 0 ? delay : 0);
    adUnitId_ = adUnitId;
}

void LocalAdvertService::Advance() {
    // Emptied before it is called, so the callback runs once even if it leads back here.
    if (initDone_) std::exchange(initDone_, nullptr)();
    if (loading_ && Now() + kTimeTolerance >= loadEndsAt_) FinishLoad();
    if (showing_ && !card_) CardEnded(false);  // the card went with its scene
}

void LocalAdvertService::FinishLoad() {
    loading_ = false;
    if (adUnitId_.empty()) {
        Video().Post(RewardBasedVideoAd::News::FailedToLoad, "no ad unit identifier");
        return;
    }
    engine::SettingsStore& settings = engine::SettingsStore::global();
    const int failures = settings.GetInt(FailLoadsKey, 0);
    if (failures > 0) {
        // With 2 stored, the first load fails and leaves 1, the second fails and leaves 0, and the
        // third succeeds.
        settings.SetInt(FailLoadsKey, failures - 1);
        settings.SetComment(FailLoadsKey, "How many more loads of the local advert service fail (a test switch).");
        try {
            settings.Flush();
        } catch (const engine::StorageError& e) {
            engine::Log::exception(e, "advert settings");
        }
        Video().Post(RewardBasedVideoAd::News::FailedToLoad,
                     "No fill (the local service fails " + std::to_string(failures) + " more load(s))");
        return;
    }
    loaded_ = true;
    const float keep = settings.GetFloat(ExpireKey, DefaultExpireSeconds);
    expiresAt_ = Now() + (keep > 0 ? keep : 0);
    Video().Post(RewardBasedVideoAd::News::Loaded);
}

void LocalAdvertService::Show() {
    if (showing_ || !IsLoaded()) {
        engine::Log::warning("Local advert service: no video is loaded to show");
        return;
    }
    // The video is used up from here on, even if the scene turns out to have no card.
    loaded_ = false;
    AdvertCard* card = ManagerUI::GetPanel<AdvertCard>();
    if (!card) {
        engine::Log::warning("Local advert service: this scene has no advert card to play the video on");
        Video().Post(RewardBasedVideoAd::News::Closed);
        return;
    }
    // Set before Play, so an ending reported from within that call finds the state it has to
    // clear.
    showing_ = true;
    card_ = engine::Handle(card);
    card->Play([this](bool watched) { CardEnded(watched); });
}

void LocalAdvertService::CardEnded(bool watched) {
    showing_ = false;
    card_ = {};
    // The reward goes out before the closing news; an unwatched video sends only the latter.
    if (watched) Video().Post(RewardBasedVideoAd::News::Rewarded);
    Video().Post(RewardBasedVideoAd::News::Closed);
}

}  // namespace game
