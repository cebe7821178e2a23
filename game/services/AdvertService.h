// The rewarded-video advert service as the game uses it: initialise, load a video for an ad
// unit, ask whether one is loaded, show it; and the shared rewarded-video object whose four
// events (loaded, failed to load with a message, rewarded, closed) the village's advert
// button listens to.
//
// A provider may answer from any thread: it posts its news to the shared object, which hands
// them to the frame loop at the end of the frame they were posted in (at the end of the next
// frame when posted while that frame's news are being told). Listeners are therefore only
// ever called on the frame loop, never from inside an operation.
//
// The engine owns the service. The game ships LocalAdvertService (no network: its video is a
// card of the game's own art); another provider is put in its place with Install, before the
// village opens, without anything else changing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// The listeners of one event, told in the order they were added. A listener removed while
// the event is told is not called any more.
template <class... Args>
class AdEvent {
public:
    using Listener = std::function<void(Args...)>;

    int Add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(int id) {
        for (Entry& e : listeners_)
            if (e.id == id) e.id = 0;
        if (telling_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (const Entry& e : listeners_) n += e.id != 0 ? 1 : 0;
        return n;
    }
    void Tell(Args... args) {
        ++telling_;
        const std::size_t count = listeners_.size();  // added while telling: from the next time
        for (std::size_t i = 0; i < count; ++i)
            if (listeners_[i].id != 0) listeners_[i].run(args...);
        if (--telling_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }

private:
    struct Entry {
        int id;
        Listener run;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
    int telling_ = 0;
};

// The shared rewarded-video object.
class RewardBasedVideoAd {
public:
    enum class News : std::uint8_t { Loaded, FailedToLoad, Rewarded, Closed };

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;
    AdEvent<> OnAdRewarded;
    AdEvent<> OnAdClosed;

    RewardBasedVideoAd();

    // From any thread: the news is told on the frame loop at the end of the frame.
    void Post(News news, std::string message = {});
    // On the frame loop: tells every news posted so far, in the order posted.
    void Deliver();

private:
    struct Posted {
        News news;
        std::string message;
    };
    std::mutex mutex_;  // a provider's own thread may post while the frame loop delivers
    std::vector<Posted> posted_;
    std::vector<Posted> telling_;
};

class AdvertService {
public:
    AdvertService() = default;
    AdvertService(const AdvertService&) = delete;
    AdvertService& operator=(const AdvertService&) = delete;
    virtual ~AdvertService();

    // Starts the provider; `done` is called on the frame loop once it is ready (the game
    // ignores the result). Asking again changes nothing.
    virtual void Initialize(std::function<void()> done) = 0;
    // Whether a video is loaded and can be shown now (a loaded video may expire).
    virtual bool IsLoaded() = 0;
    // Asks for a video of the ad unit; the answer is OnAdLoaded or OnAdFailedToLoad.
    virtual void LoadAd(const std::string& adUnitId) = 0;
    // Plays the loaded video; OnAdRewarded comes when it was watched to the end, OnAdClosed
    // when it is gone (also when it could not be shown).
    virtual void Show() = 0;

    RewardBasedVideoAd& Video() { return video_; }

    // The running engine's service: the local one unless another was installed.
    static AdvertService& Get();
    // The running engine's service if there is one, else none (nothing is made).
    static AdvertService* Find();
    // Puts `service` in place of the engine's current one (from now on and for this engine).
    static AdvertService& Install(std::unique_ptr<AdvertService> service);

protected:
    // Runs every frame on the frame loop, before the frame's news are told: a provider's
    // own timed work.
    virtual void Advance() {}

private:
    RewardBasedVideoAd video_;
    int hook_ = 0;
};

}  // namespace game
