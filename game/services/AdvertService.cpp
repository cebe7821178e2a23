/*
 * Carries a provider's news to listeners on the frame loop and ties one service to the engine.
 * Install adds an end-of-frame hook that runs Advance and then Deliver, so news posted during
 * Advance goes out in the same frame.
 */
#include "game/services/AdvertService.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/services/LocalAdvertService.h"

namespace game {

RewardBasedVideoAd::RewardBasedVideoAd() {
    posted_.reserve(8);
    telling_.reserve(8);
}

void RewardBasedVideoAd::Post(News news, std::string message) {
    const std::lock_guard lock(mutex_);
    posted_.push_back({news, std::move(message)});
}

void RewardBasedVideoAd::Deliver() {
    {
        const std::lock_guard lock(mutex_);
        if (posted_.empty()) return;
        // Swapping lets listeners run without the lock; a listener that leads to Post would
        // otherwise block on the mutex its own thread holds.
        std::swap(posted_, telling_);
    }
    for (const Posted& p : telling_) {
        switch (p.news) {
            case News::Loaded: OnAdLoaded.Tell(); break;
            case News::FailedToLoad: OnAdFailedToLoad.Tell(p.message); break;
            case News::Rewarded: OnAdRewarded.Tell(); break;
            case News::Closed: OnAdClosed.Tell(); break;
        }
    }
    // This buffer becomes posted_ at the next swap, so leftovers would be told twice.
    telling_.clear();
}

AdvertService::~AdvertService() {
    // The hook refers to this object, so it must go too; 0 means the service was never installed.
    if (hook_ != 0 && engine::Engine::exists()) engine::Engine::get().removeHook(hook_);
}

AdvertService& AdvertService::Get() {
    engine::Engine& eng = engine::Engine::get();
    if (AdvertService* existing = eng.service<AdvertService>()) return *existing;
    return Install(std::make_unique<LocalAdvertService>());
}

AdvertService* AdvertService::Find() {
    return engine::Engine::exists() ? engine::Engine::get().service<AdvertService>() : nullptr;
}

AdvertService& AdvertService::Install(std::unique_ptr<AdvertService> service) {
    engine::Engine& eng = engine::Engine::get();
    AdvertService& installed = eng.setService<AdvertService>(std::move(service));
    installed.hook_ = eng.addHook(engine::FramePhase::EndOfFrame, [&installed] {
        installed.Advance();
        installed.video_.Deliver();
    });
    return installed;
}

}  // namespace game
