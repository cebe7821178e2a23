// The village's rewarded advert on the local advert service, played through the pointer:
// when the offer comes and how failed loads are retried, what a watched, a closed and a
// vanished video do, that the lesson sees no offer, and that the service's news reach the
// button on the frame loop only. Times are frames since the village opened (1/60 s each).
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TutorialFlags.h"
#include "game/player/SaveFile.h"
#include "game/services/AdvertCard.h"
#include "game/startup/City.h"
#include "game/services/AdvertService.h"
#include "game/services/LocalAdvertService.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/shell/AdButtonAnimator.h"
#include "game/village/shell/PanelAD.h"
#include "tests/game/CityInterfaceFixture.h"

namespace gametest {
namespace {

using game::AdvertService;
using game::LocalAdvertService;

constexpr int kSecond = 60;  // frames

class VillageAdvertTest : public CityInterfaceTest {
protected:
    void beforeStart() override {
        game::City::SpecialTemplatesActive = false;  // a save component of this village's own
        engine::SettingsStore& settings = engine::SettingsStore::global();
        settings.SetFloat(LocalAdvertService::LoadDelayKey, 0);
        if (failLoads > 0) settings.SetInt(LocalAdvertService::FailLoadsKey, failLoads);
        if (expireSeconds > 0) settings.SetFloat(LocalAdvertService::ExpireKey, expireSeconds);
    }
    void TearDown() override {
        for (const char* key : {LocalAdvertService::LoadDelayKey, LocalAdvertService::FailLoadsKey,
                                LocalAdvertService::ExpireKey})
            engine::SettingsStore::global().DeleteKey(key);
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        CityInterfaceTest::TearDown();
    }

    LocalAdvertService& service() { return static_cast<LocalAdvertService&>(AdvertService::Get()); }
    game::AdButtonAnimator& animator() { return *find("AdButton")->getComponent<game::AdButtonAnimator>(); }
    bool offered() { return animator().CurrentState() == "ShowAD"; }
    // The button is out of sight at rest: its canvas group is transparent.
    bool buttonSeen() { return find("AdButton")->getComponent<engine::ui::CanvasGroup>()->alpha > 0; }
    game::AdvertCard& card() { return *find("AdvertCard")->getComponent<game::AdvertCard>(); }
    static long frame() { return static_cast<long>(engine::Time::frameCount()); }
    void runTo(long frameNumber) { eng->frames(static_cast<int>(frameNumber - frame())); }
    int diamonds() const { return game::Player::Instance().Diamonds; }

    // Runs to `until`, noting the frames in which a load was asked for.
    std::vector<long> loadFramesUntil(long until) {
        std::vector<long> frames;
        for (int seen = service().LoadRequests(); frame() < until;) {
            eng->frame();
            if (service().LoadRequests() != seen) frames.push_back(frame());
            seen = service().LoadRequests();
        }
        return frames;
    }

    // Taps the offered button and Yes: the video starts in the frame this returns in.
    void watch() {
        ASSERT_TRUE(offered());
        ASSERT_TRUE(tap("AdButton"));
        ASSERT_TRUE(shown("PanelQuestion"));
        EXPECT_EQ(textOf("PanelQuestion/Question"), "Do you want to see the advertisement and get +4 additional diamonds?");
        ASSERT_TRUE(tap("PanelQuestion/Yes"));
    }

    int failLoads = 0;
    float expireSeconds = 0;
};

TEST_F(VillageAdvertTest, TheOfferComesTenSecondsAfterTheVillageOpens) {
    runTo(10 * kSecond - 1);
    EXPECT_EQ(service().LoadRequests(), 0);
    EXPECT_FALSE(offered());
    EXPECT_FALSE(buttonSeen());
    runTo(10 * kSecond);
    EXPECT_EQ(service().LoadRequests(), 1);
    EXPECT_TRUE(offered());  // a load that takes no time ends with the frame it was asked in
    eng->frames(30);
    EXPECT_TRUE(buttonSeen());
}

TEST_F(VillageAdvertTest, ALoadThatTakesTimeOffersWhenItEnds) {
    engine::SettingsStore::global().SetFloat(LocalAdvertService::LoadDelayKey, 1.5f);
    runTo(11 * kSecond + 29);
    EXPECT_TRUE(service().IsLoading());
    EXPECT_FALSE(offered());
    runTo(11 * kSecond + 30);
    EXPECT_TRUE(offered());
}

class VillageAdvertFailingTest : public VillageAdvertTest {
protected:
    void beforeStart() override {
        failLoads = 3;
        VillageAdvertTest::beforeStart();
    }
};

TEST_F(VillageAdvertFailingTest, ThreeFailedLoadsLeadToLoadRequestsAtTenFortyAndSeventySeconds) {
    LogCapture log;
    EXPECT_EQ(loadFramesUntil(99 * kSecond), (std::vector<long>{10 * kSecond, 40 * kSecond, 70 * kSecond}));
    EXPECT_FALSE(offered());
    EXPECT_EQ(log.count("[PANELAD] Failed to load ad: No fill"), 3);
    // The store counted the failures off: the fourth load brings a video.
    EXPECT_EQ(engine::SettingsStore::global().GetInt(LocalAdvertService::FailLoadsKey, -1), 0);
    runTo(100 * kSecond);
    EXPECT_EQ(service().LoadRequests(), 4);
    EXPECT_TRUE(offered());
}

TEST_F(VillageAdvertFailingTest, TheRetryEndsWithTheButton) {
    engine::SettingsStore::global().SetInt(LocalAdvertService::FailLoadsKey, 1);
    runTo(15 * kSecond);  // the load at 10 s failed; its retry would come at 30 s
    engine::GameObject* button = find("AdButton");
    button->setActive(false);
    eng->frame();
    button->setActive(true);  // a cycle of its own from now: its load, 10 s on, brings a video
    EXPECT_EQ(loadFramesUntil(45 * kSecond), (std::vector<long>{25 * kSecond + 1}));
    EXPECT_EQ(animator().Plays("ShowAD"), 1);  // no second offer from the old retry at 40 s
}

TEST_F(VillageAdvertTest, AVideoWatchedToTheEndPaysFourDiamondsOnceAndSaves) {
    runTo(11 * kSecond);  // the button has come in
    int saves = 0;
    const auto counting = game::GameEventManager::Subscribe(game::GameEventManager::Event::RequestSaveData, [&] { ++saves; });
    watch();
    const long started = frame();
    EXPECT_TRUE(shown("AdvertCard"));
    EXPECT_TRUE(shown("PanelQuestion"));  // it stays open behind the video
    EXPECT_EQ(textOf("AdvertCard/Countdown/Seconds"), "15");
    runTo(started + 14 * kSecond + 59);
    EXPECT_EQ(textOf("AdvertCard/Countdown/Seconds"), "1");
    EXPECT_EQ(diamonds(), 10);
    EXPECT_EQ(saves, 0);

    eng->frame();  // 15 s: the video is over
    EXPECT_FALSE(shown("AdvertCard"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_EQ(diamonds(), 14);
    EXPECT_EQ(textOf("PanelTop/Diamond/Count"), "14");
    EXPECT_EQ(saves, 1);
    const std::string saved = game::DecodeSaveFile(game::SaveFilePath("/Player.json"));
    EXPECT_NE(saved.find("\"Diamonds\":14"), std::string::npos) << saved;
    ASSERT_TRUE(shown("PanelInfo"));
    EXPECT_EQ(textOf("PanelInfo/Info"), "Receiving reward! 4x");
    EXPECT_TRUE(shown("PanelInfo/Icon"));
    EXPECT_EQ(animator().CurrentState(), "HideAD");

    ASSERT_TRUE(tap("PanelInfo/Ok"));
    runTo(started + 24 * kSecond);
    EXPECT_EQ(diamonds(), 14);  // paid once
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(shown("PanelInfo"));
    EXPECT_FALSE(offered());
    runTo(started + 25 * kSecond);  // the next offer 10 s after the video
    EXPECT_TRUE(offered());
}

TEST_F(VillageAdvertTest, AVideoClosedEarlyPaysNothing) {
    struct Case {
        const char* how;
        bool backKey;
    };
    for (const Case c : {Case{"its close control", false}, Case{"the back key", true}}) {
        SCOPED_TRACE(c.how);
        runTo(frame() + 10 * kSecond);
        watch();
        const long started = frame();
        eng->frames(5 * kSecond);
        if (c.backKey) input->pressBack();
        else ASSERT_TRUE(tap("AdvertCard/Close"));
        EXPECT_FALSE(shown("AdvertCard"));
        EXPECT_FALSE(shown("PanelQuestion"));
        EXPECT_FALSE(shown("BlackScreen"));
        EXPECT_FALSE(shown("PanelInfo"));
        EXPECT_FALSE(offered());
        runTo(started + 20 * kSecond);  // past where the video would have ended
        EXPECT_EQ(diamonds(), 10);
        EXPECT_FALSE(shown("PanelInfo"));
    }
}

class VillageAdvertVanishingTest : public VillageAdvertTest {
protected:
    void beforeStart() override {
        expireSeconds = 5;
        VillageAdvertTest::beforeStart();
    }
};

TEST_F(VillageAdvertVanishingTest, AVideoThatVanishedClosesTheQuestionAndTheOfferStartsOver) {
    runTo(16 * kSecond);  // offered at 10 s; the loaded video is gone at 15 s
    LogCapture log;
    watch();
    EXPECT_FALSE(shown("AdvertCard"));
    EXPECT_FALSE(shown("PanelQuestion"));
    EXPECT_FALSE(shown("BlackScreen"));
    EXPECT_EQ(animator().CurrentState(), "HideAD");
    EXPECT_EQ(log.count("no video is loaded to show"), 0);  // Yes no longer asks for one
    const long answered = frame();
    EXPECT_EQ(loadFramesUntil(answered + 10 * kSecond), (std::vector<long>{answered + 10 * kSecond}));
    EXPECT_TRUE(offered());
    EXPECT_EQ(diamonds(), 10);
}

// A new game: it starts in the lesson.
class VillageAdvertLessonTest : public VillageAdvertTest {
protected:
    VillageAdvertLessonTest() { newGame = true; }
};

TEST_F(VillageAdvertLessonTest, NothingIsOfferedWhileTheLessonRuns) {
    ASSERT_TRUE(game::TutorialFlags::Instance().IsActive);
    EXPECT_TRUE(loadFramesUntil(40 * kSecond).empty());
    EXPECT_FALSE(offered());
    EXPECT_FALSE(buttonSeen());
    // A tap that reaches the button anyway asks nothing.
    find("AdButton")->getComponent<game::PanelAD>()->onClick();
    eng->frame();
    EXPECT_FALSE(shown("PanelQuestion"));

    // A video loaded as the lesson began waits for its end too.
    game::TutorialFlags::Instance().IsActive = false;
    service().LoadAd("unit");
    game::TutorialFlags::Instance().IsActive = true;
    eng->frames(12 * kSecond);
    EXPECT_FALSE(offered());

    game::TutorialFlags::Instance().IsActive = false;  // the lesson is over
    eng->frames(2);
    EXPECT_TRUE(offered());
}

// What a provider posts from its own thread is told to the listeners on the frame loop, at
// the end of the frame, in the order posted; a listener gone in the meantime hears nothing.
TEST(RewardBasedVideoAd, NewsPostedFromAnotherThreadAreToldOnTheFrameLoop) {
    game::RewardBasedVideoAd video;
    const std::thread::id loop = std::this_thread::get_id();
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    video.OnAdLoaded.Add([&] {
        heard.push_back("loaded");
        threads.push_back(std::this_thread::get_id());
    });
    video.OnAdFailedToLoad.Add([&](const std::string& message) { heard.push_back("failed: " + message); });
    const int gone = video.OnAdRewarded.Add([&] { heard.push_back("rewarded (gone)"); });
    video.OnAdClosed.Add([&] {
        heard.push_back("closed");
        threads.push_back(std::this_thread::get_id());
        video.Post(game::RewardBasedVideoAd::News::Loaded);  // posted while telling: told next time
    });
    std::thread provider([&] {
        video.Post(game::RewardBasedVideoAd::News::FailedToLoad, "No fill");
        video.Post(game::RewardBasedVideoAd::News::Loaded);
        video.Post(game::RewardBasedVideoAd::News::Rewarded);
        video.Post(game::RewardBasedVideoAd::News::Closed);
    });
    provider.join();
    EXPECT_TRUE(heard.empty());
    video.OnAdRewarded.Remove(gone);
    video.Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed: No fill", "loaded", "closed"}));
    video.Deliver();
    EXPECT_EQ(heard.back(), "loaded");
    EXPECT_EQ(heard.size(), 4u);
    for (const std::thread::id t : threads) EXPECT_EQ(t, loop);
}

}  // namespace
}  // namespace gametest
