// Plays a new game's first-play lesson as a new player would, seeing only what a player sees
// (LessonSight.h): when the lesson window's OK can be used it presses OK; when the flat arrow
// stands still over a usable control it taps at the arrow's tip; when the arrow goes again and
// again from one point to another it drags from the first point to the second; when the 3D
// arrow is shown it taps where its point shows on the screen; otherwise it waits. Once the
// lesson has ended on the first hunt's loot it takes the loot, closes the inventory and
// presses OK on the summary, as the lesson's last words ask. It never reads the lesson's step
// or state; the analytics events the game writes tell it only which step to name when stuck.
//
// Back on the world map after the hunt it writes one line of JSON on standard output and ends
// the run (exit 0):
//
//   {"steps": 13, "seconds": 301.6, "gold": 553, "diamonds": 9}
//
// When nothing it sees has changed for 30 seconds of game time, or the top bar shows a negative
// amount, it says so in one error line that names the step and what the arrow points at, and
// ends the run with exit 1. (`emberdeep --autoplay lesson`, headless or in a window.)
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/interaction/ScriptedInput.h"
#include "game/startup/lessonbot/ArrowMotion.h"
#include "game/startup/lessonbot/LessonSight.h"

namespace engine {
class SceneManager;
}

namespace game {

class LessonBot : public engine::Component {
public:
    // Game seconds with nothing changing on the screen before the bot gives up.
    static constexpr float kStuckSeconds = 30.0f;
    // Seconds between two looks at the screen, and how long a new text is read before OK.
    static constexpr float kLookSeconds = 0.1f;
    static constexpr float kReadSeconds = 0.3f;
    // A tap that changed nothing is tried again after this long.
    static constexpr float kRetrySeconds = 2.0f;
    // Frames a drag takes from its start to its end.
    static constexpr int kDragFrames = 30;

    // The lesson's steps in their order, by the analytics event each sends as it begins.
    static const std::vector<std::string>& StepNames();

    // From now on the first village that opens gets the bot, which stays for the whole run.
    static void Install(engine::SceneManager& scenes);
    // 0 once the bot has finished the lesson and the hunt, 1 once it gave up, -1 before.
    static int ExitStatus() { return sExitStatus; }
    // In a window: a picture of the screen as the bot sees it before each of its taps, drags
    // and OKs, written by `writer` into `folder` ("007-PanelFarmBuy-tap.png").
    using ScreenshotWriter = std::function<bool(const std::string& file)>;
    static void TakePictures(ScreenshotWriter writer, std::string folder);

    // What the run writes on success.
    std::string ResultLine() const;

protected:
    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    struct Action {
        enum Kind { None, Tap, Drag } kind = None;
        engine::Vec2 from, to;
        int frame = 0;
    };
    void Step(Action& action);
    void Decide(const lessonbot::Sight& sight);
    bool FinishHunt(const lessonbot::Sight& sight);
    // False when the same screen was tapped a moment ago and has not answered yet.
    bool TapAt(engine::Vec2 point, const std::string& signature);
    void DragBetween(engine::Vec2 from, engine::Vec2 to);
    bool TapControl(const char* path);
    std::string Signature(const lessonbot::Sight& sight) const;
    bool MoneyShownBelowZero(std::string& what) const;
    // The lesson steps begun since the bot started, read from the analytics file.
    void ReadSteps();
    std::string CurrentStep() const;
    std::string Pointing(const lessonbot::Sight& sight) const;
    void Succeed();
    void Fail(const std::string& why);
    // A picture of this frame, once it is drawn.
    void Picture(const char* action);

    static inline int sExitStatus = -1;
    static inline ScreenshotWriter sWriter;
    static inline std::string sFolder;

    engine::ScriptedInput mInput;
    Action mAction;
    int mSettle = 0;
    lessonbot::ArrowMotion mMotion;
    float mElapsed = 0;
    float mLookIn = 0;
    float mLastChange = 0;
    std::string mSignature;
    std::string mTextShown;     // the window's text, and since when it shows
    float mTextSince = 0;
    std::string mTappedAt;      // the screen as it was at the last tap, and when
    float mTappedWhen = -1000;
    std::uintmax_t mStepsFrom = 0;  // the analytics file's size when the bot started
    std::vector<std::string> mSteps;
    bool mHuntOver = false;     // the lesson is over and the bot is finishing the hunt
    bool mDone = false;
    int mPictures = 0;
    std::string mPictureWanted;
    int mPictureHook = 0;
};

}  // namespace game
