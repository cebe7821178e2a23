/*
 * Plays the lesson on its own and ends the program with an exit status. Each frame update()
 * follows the arrow, then either carries on the gesture under way or, at intervals, looks at the
 * screen and lets Decide choose the next tap or drag. Signature condenses what is seen into a
 * text; comparing it with earlier ones tells whether a tap had an effect and whether the run is
 * stuck. Progress is read from the step names in analytics.log. Install has to run before the
 * village first loads, since its listener creates the bot.
 */
#include "game/startup/lessonbot/LessonBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/interaction/ScenePaths.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"

namespace game {

using lessonbot::Sight;
using lessonbot::Target;

namespace {

constexpr const char* kInterface = "CanvasInterface";

std::string Point(engine::Vec2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// A screen point to the nearest 4 pixels, so that a point that only trembles stays the same.
std::string Rounded(engine::Vec2 p) { return Point({std::round(p.x / 4) * 4, std::round(p.y / 4) * 4}); }

// The names of the panels shown on the interface, in their order.
std::string ShownPanels() {
    std::string names;
    const engine::GameObject* ui = engine::script::findPath(kInterface).object;
    if (!ui) return names;
    for (std::size_t i = 0; i < ui->childCount(); ++i)
        if (const engine::GameObject* panel = ui->child(i); panel->activeSelf()) names += panel->name() + ",";
    return names;
}

// True only when the name begins with FightMap; rfind from position 0 cannot match further in.
bool InFight(const std::string& scene) { return scene.rfind("FightMap", 0) == 0; }

}  // namespace

// The order matters: CurrentStep numbers a step by its place here, and FinishHunt takes the last
// entry as the lesson's final step.
const std::vector<std::string>& LessonBot::StepNames() {
    static const std::vector<std::string> names = {"StartTutorial", "ShowFarm",     "PanelFarmBuy",     "PanelInventory", "FarmUse",
                                                   "SellItem",      "AlchemyTutorial", "PanelAlchemy",  "Crafting",       "CharacterRecruit",
                                                   "LoadWorld",     "World",        "Fight"};
    return names;
}

void LessonBot::Install(engine::SceneManager& scenes) {
    scenes.addLoadedListener([](engine::Scene& scene) {
        // The bot outlives scene changes, so coming back to the village must not create a second
        // one.
        static bool made = false;
        if (made || scene.name() != "City") return;
        made = true;
        engine::GameObject& object = engine::GameObject::create("LessonBot");
        object.dontDestroyOnLoad();
        object.addComponent<LessonBot>();
    });
}

void LessonBot::TakePictures(ScreenshotWriter writer, std::string folder) {
    sWriter = std::move(writer);
    sFolder = std::move(folder);
}

// The exit status stays at -1 until Succeed sets 0 or Fail sets 1.
void LessonBot::awake() {
    sExitStatus = -1;
    if (sWriter) {
        std::error_code made;
        // The error_code form keeps a folder that cannot be made from throwing; the failed write
        // is then logged picture by picture.
        std::filesystem::create_directories(sFolder, made);
        // The frame is drawn by the end of the frame.
        mPictureHook = engine::Engine::get().addHook(engine::FramePhase::EndOfFrame, [self = engine::Handle<LessonBot>(this)] {
            LessonBot* bot = self.get();
            if (!bot || bot->mPictureWanted.empty()) return;
            if (!sWriter(bot->mPictureWanted)) engine::Log::warning("Lesson bot: cannot write the picture " + bot->mPictureWanted);
            bot->mPictureWanted.clear();
        });
    }
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(engine::DataFolder::stateFile("analytics.log"), ec);
    // Remembers where the log ends now, so that ReadSteps skips the steps of earlier runs. With no
    // log yet, reading starts at byte 0.
    mStepsFrom = ec ? 0 : size;
}

void LessonBot::onDestroy() {
    if (mPictureHook != 0 && engine::Engine::exists()) engine::Engine::get().removeHook(mPictureHook);
}

// Only notes the file name; the hook set in awake() writes it at the end of the frame. The running
// number keeps the files in order, as in 007-ShowFarm-tap.png, and Start stands in until a first
// step is logged.
void LessonBot::Picture(const char* action) {
    if (!sWriter) return;
    char name[32];
    std::snprintf(name, sizeof name, "%03d-", ++mPictures);
    mPictureWanted = (std::filesystem::path(sFolder) / (name + (mSteps.empty() ? std::string("Start") : mSteps.back()) + "-" + action + ".png")).string();
}

void LessonBot::update() {
    if (mDone) return;
    mElapsed += engine::Time::unscaledDeltaTime();
    // The arrow is watched every frame: a moving one shows a drag.
    engine::Vec2 tip;
    // This has to come before the early returns below: ArrowMotion compares the tip with that of
    // the frame before, so skipped frames could make a slow movement look like a jump.
    if (lessonbot::ArrowTip(tip)) mMotion.See(tip);
    else mMotion.Reset();
    // A gesture advances one step per frame, and no new decision is made until it has ended.
    if (mAction.kind != Action::None) {
        Step(mAction);
        return;
    }
    // After a release the screen gets a few frames to react before it is judged again.
    if (mSettle > 0) {
        --mSettle;
        return;
    }
    mLookIn -= engine::Time::unscaledDeltaTime();
    if (mLookIn > 0) return;
    mLookIn = kLookSeconds;

    const Sight sight = lessonbot::Look();
    // The steps are read before the signature is built, because their number is part of it.
    ReadSteps();
    std::string money;
    if (MoneyShownBelowZero(money)) {
        Fail(money);
        return;
    }
    const std::string signature = Signature(sight);
    // Any visible change restarts the time that counts towards being stuck.
    if (signature != mSignature) {
        mSignature = signature;
        mLastChange = mElapsed;
    }
    // While no window is shown this runs at every look, so a window that returns with the same
    // text still gets its full reading time.
    if (!sight.window || sight.text != mTextShown) {
        mTextShown = sight.window ? sight.text : std::string();
        mTextSince = mElapsed;
    }
    // Reaching the world map after the loot has been dealt with is what counts as success.
    if (mHuntOver && sight.scene == "World") {
        Succeed();
        return;
    }
    Decide(sight);
    // Judged only when Decide has started nothing, so a retried tap or drag is let through first.
    if (mAction.kind == Action::None && mElapsed - mLastChange > kStuckSeconds)
        Fail("nothing has changed for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s");
}

// Starts at most one gesture per look. The order is OK, the flat arrow, the 3D arrow, then the end
// of the hunt; each case returns even if it only waits, so a later one cannot act while an earlier
// one applies.
void LessonBot::Decide(const Sight& sight) {
    // OK first: while OK can be used the lesson waits for it, and an arrow only shows what the
    // text is about. A new text is read before OK is pressed.
    if (sight.okUsable) {
        if (mElapsed - mTextSince >= kReadSeconds && TapAt(sight.ok, mSignature)) Picture("ok");
        return;
    }
    if (sight.arrow) {
        engine::Vec2 from, to;
        if (mMotion.Drag(from, to)) {
            // The same drag is repeated only after kRetrySeconds, unless the signature has changed
            // since the last gesture.
            if (mSignature != mTappedAt || mElapsed - mTappedWhen >= kRetrySeconds) {
                DragBetween(from, to);
                Picture("drag");
            }
            return;
        }
        if (!mMotion.Still()) return;  // still moving: watch it go
        if (lessonbot::Under(sight.tip).usable && TapAt(sight.tip, mSignature)) Picture("tap");
        return;
    }
    if (sight.worldArrow) {
        if (lessonbot::Under(sight.worldPoint).usable && TapAt(sight.worldPoint, mSignature)) Picture("world");
        return;
    }
    FinishHunt(sight);
}

// Works through the panels after the last step, when no window or arrow guides the bot any more.
// An open question is answered first, then the loot is taken; only after that are the inventory
// and the end-of-mission panel closed.
bool LessonBot::FinishHunt(const Sight& sight) {
    // The lesson ends on the first hunt's loot: its last text asks to take the loot.
    if (!InFight(sight.scene) || sight.window || mSteps.empty() || mSteps.back() != StepNames().back()) return false;
    if (TapControl("CanvasInterface/PanelQuestion/Yes")) return true;
    if (!mHuntOver && TapControl("CanvasInterface/PanelLoot/TakeAll")) {
        mHuntOver = true;
        return true;
    }
    if (!mHuntOver) return false;
    return TapControl("CanvasInterface/PanelInventory/Close") || TapControl("CanvasInterface/PanelEndMission/Ok");
}

// True means that the control could be used, even if TapAt held the tap back to wait for an
// answer. The caller then stops there instead of trying the next control.
bool LessonBot::TapControl(const char* path) {
    engine::Vec2 centre;
    if (!lessonbot::UsableControl(path, centre)) return false;
    if (TapAt(centre, mSignature)) Picture("hunt");
    return true;
}

// Only records the tap; Step carries it out from the next update on. False means that the same
// screen was tapped less than kRetrySeconds ago, and a changed signature lifts that wait at once.
bool LessonBot::TapAt(engine::Vec2 point, const std::string& signature) {
    // A tap that changed nothing yet gets time to answer before it is tried again.
    if (signature == mTappedAt && mElapsed - mTappedWhen < kRetrySeconds) return false;
    mTappedAt = signature;
    mTappedWhen = mElapsed;
    mAction = Action{Action::Tap, point, point, 0};
    engine::Log::info("Lesson bot: a tap at " + Point(point) + " on " + lessonbot::Under(point).what);
    return true;
}

void LessonBot::DragBetween(engine::Vec2 from, engine::Vec2 to) {
    // The next drag waits for a whole new pass of the arrow: it may show other goods then.
    mMotion.Reset();
    mTappedAt = mSignature;
    mTappedWhen = mElapsed;
    mAction = Action{Action::Drag, from, to, 0};
    engine::Log::info("Lesson bot: a drag from " + Point(from) + " on " + lessonbot::Under(from).what + " to " + Point(to) + " on " +
                      lessonbot::Under(to).what);
}

// Works on mAction itself, so setting its kind to None is what lets update() look and decide
// again. A tap takes two calls, press and release; a drag takes kDragFrames + 2.
void LessonBot::Step(Action& action) {
    // A tap is a press held for a frame; a drag moves in kDragFrames frames, then lets go.
    const int last = action.kind == Action::Tap ? 1 : kDragFrames + 1;
    if (action.frame == 0) {
        mInput.press(action.from);
    } else if (action.frame < last) {
        // Only drags get here, since a tap's last frame is 1. t reaches exactly 1 at frame
        // kDragFrames, so the pointer is already at its goal one frame before the release. With 10
        // drag frames, frame 5 would be halfway.
        const float t = static_cast<float>(action.frame) / static_cast<float>(kDragFrames);
        mInput.moveTo(action.from + (action.to - action.from) * t);
    } else {
        mInput.moveTo(action.to);
        mInput.release();
        action.kind = Action::None;
        mSettle = 3;
        return;
    }
    ++action.frame;
}

// Joins scene, step count, arrows, window text, OK state and shown panels. A moving arrow adds
// only the word moving, without its position; otherwise every frame of its travel would count as a
// change and the bot could never be found stuck.
std::string LessonBot::Signature(const Sight& sight) const {
    std::string s = sight.scene + "|" + std::to_string(mSteps.size()) + "|";
    engine::Vec2 from, to;
    if (!sight.arrow) s += "-";
    else if (mMotion.Drag(from, to)) s += "drag " + Rounded(from) + Rounded(to);
    else if (mMotion.Moving()) s += "moving";
    else s += Rounded(sight.tip);
    // Appended piece by piece: GCC's optimiser warns falsely (-Wrestrict) on "|" + text.
    s += '|';
    s += sight.worldArrow ? Rounded(sight.worldPoint) : std::string("-");
    s += '|';
    s += sight.window ? sight.text : std::string("-");
    s += sight.okUsable ? "|ok|" : "|-|";
    return s + ShownPanels();
}

// Tests the text on display, not the player's record, so it catches what a player would see. A
// hidden or absent counter is passed over.
bool LessonBot::MoneyShownBelowZero(std::string& what) const {
    for (const char* counter : {"CanvasInterface/PanelTop/Gold/Count", "CanvasInterface/PanelTop/Diamond/Count"}) {
        const engine::GameObject* o = engine::script::findPath(counter).object;
        const auto* text = o && o->activeInHierarchy() ? o->getComponent<engine::ui::Text>() : nullptr;
        if (text && text->text().starts_with("-")) {
            what = std::string("the top bar shows ") + text->text() + " at " + counter;
            return true;
        }
    }
    return false;
}

void LessonBot::ReadSteps() {
    // Binary mode keeps the byte offset from awake() valid on platforms that translate line ends.
    std::ifstream in(engine::DataFolder::stateFile("analytics.log"), std::ios::binary);
    if (!in) return;
    in.seekg(static_cast<std::streamoff>(mStepsFrom));
    std::vector<std::string> steps;
    std::string line;
    while (std::getline(in, line)) {
        // A line such as "12 ShowFarm" gives ShowFarm. Without a space, find returns npos, which
        // plus 1 wraps to 0, and the whole line is taken.
        const std::string name = line.substr(line.find(' ') + 1);  // after the time stamp
        if (std::find(StepNames().begin(), StepNames().end(), name) != StepNames().end()) steps.push_back(name);
    }
    // The list is rebuilt on each read, not added to, so no entry is counted twice.
    mSteps = std::move(steps);
}

std::string LessonBot::CurrentStep() const {
    if (mSteps.empty()) return "before the lesson's first step (no step has begun: is the data folder a new game's?)";
    const auto at = std::find(StepNames().begin(), StepNames().end(), mSteps.back());
    // Steps are counted from 1, so ShowFarm is step 2. The search always succeeds, because
    // ReadSteps keeps only names from this list.
    return "in step " + std::to_string(at - StepNames().begin() + 1) + " (" + mSteps.back() + ")";
}

// Describes the screen for the failure message, taking the arrow cases in Decide's order: the drag
// first, then a moving arrow, a still one, and the 3D arrow.
std::string LessonBot::Pointing(const Sight& sight) const {
    engine::Vec2 from, to;
    if (sight.arrow && mMotion.Drag(from, to))
        return "the arrow shows a drag from " + Point(from) + " (" + lessonbot::Under(from).what + ") to " + Point(to) + " (" +
               lessonbot::Under(to).what + ")";
    if (sight.arrow && mMotion.Moving()) return "the arrow is moving, its tip at " + Point(sight.tip);
    std::string s;
    if (sight.arrow) {
        const Target t = lessonbot::Under(sight.tip);
        s = "the arrow's tip at " + Point(sight.tip) + " points at " + t.what + (t.usable ? "" : ", which cannot be used");
    } else if (sight.worldArrow) {
        const Target t = lessonbot::Under(sight.worldPoint);
        char world[96];
        std::snprintf(world, sizeof world, "(%.2f, %.2f, %.2f)", static_cast<double>(sight.worldPosition.x),
                      static_cast<double>(sight.worldPosition.y), static_cast<double>(sight.worldPosition.z));
        s = "the 3D arrow shows the world point " + std::string(world) + ", on the screen at " + Point(sight.worldPoint) + " over " +
            t.what + (t.usable ? "" : ", which cannot be used");
    } else {
        s = "no arrow is shown";
    }
    if (sight.window) s += "; the window says \"" + sight.text + "\"" + (sight.okUsable ? " and OK can be used" : ", OK cannot be used");
    return s + " (scene " + sight.scene + ")";
}

std::string LessonBot::ResultLine() const {
    // Sorts a copy, as mSteps must stay in log order for its last entry to be the current step.
    // StartTutorial, ShowFarm, ShowFarm counts as 2.
    std::vector<std::string> distinct = mSteps;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(mElapsed));
    std::ostringstream line;
    line << "{\"steps\": " << distinct.size() << ", \"seconds\": " << seconds << ", \"gold\": " << Player::Instance().Gold
         << ", \"diamonds\": " << Player::Instance().Diamonds << "}";
    return line.str();
}

// The result goes to standard output as one JSON line, and to the log as well.
void LessonBot::Succeed() {
    mDone = true;
    sExitStatus = 0;
    const std::string line = ResultLine();
    std::cout << line << std::endl;
    engine::Log::info("Lesson bot: " + line);
    engine::Engine::get().quit();
}

void LessonBot::Fail(const std::string& why) {
    mDone = true;
    sExitStatus = 1;
    // Lets go of a press that an unfinished gesture may still hold.
    if (mAction.kind != Action::None) mInput.release();
    // Looks afresh, so the message describes the screen at the moment of failure.
    engine::Log::error("Lesson bot: stuck " + CurrentStep() + ": " + why + "; " + Pointing(lessonbot::Look()));
    engine::Engine::get().quit();
}

}  // namespace game
