// The first-play lesson: one object for the whole run ("@Tutorial", kept across scenes),
// created by the village's start-up. After the first load of a game whose lesson is not done
// it runs thirteen steps, one after another, through the village, the world map and a first
// hunt; while a step waits it makes every control unusable except the one to use next, points
// at it with a flat arrow on the interface or a 3D arrow in the world ("ArrowWorld", a child of
// this object), moves the camera and speaks through the scene's lesson panel (PanelTutorial).
// When the last step is done the lesson is marked done, a save is requested and the object
// goes. Its four flags (TutorialFlags, read through Tutorial::Instance()) stay readable.
//
// What a player (or a bot that plays like one) sees, and may rely on:
//
//   the flat arrow   CanvasInterface/PanelTutorial/Arrow, shown while it points; the point it
//                    shows is its child "Arrow/Tip" (the arrow's pivot): just inside the edge
//                    of the control to use, on the line through the control's centre. A moving
//                    arrow shows a drag: its tip goes from the drag's start to its end in three
//                    seconds, then jumps back to the start and goes again.
//   the 3D arrow     Tutorial/ArrowWorld (among the objects kept across scenes), shown while it
//                    points; its own position is the point in the world it shows (the model
//                    bobs above it), on the thing to tap: a villager's talk button, a farm
//                    plot, the cauldron, the hero, a world map marker's ground point.
//   the window       CanvasInterface/PanelTutorial/Window, its text Window/Info, its OK
//                    Window/Ok.
//   usable           an engine Button (or Toggle) that is shown and interactable
//                    (engine::ui::Selectable::isInteractable): while the lesson waits, only the
//                    control to use next is; OK is usable exactly when the lesson waits for it.
//                    A tap on OK while the window pops in (0.2 s after a new text) is not
//                    counted.
//
// The steps are in TutorialSteps*.cpp, in the order InitializeQueue queues them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEventManager.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/TranslateState.h"
#include "game/tutorial/ArrowWorld.h"
#include "game/tutorial/PanelTutorial.h"
#include "game/tutorial/StepQueue.h"

namespace game {

class Enemy;
class HeroFight;

class Tutorial : public StepQueue {
public:
    // The lesson's flags: readable for the whole run, also once the lesson has gone.
    static TutorialFlags& Instance() { return TutorialFlags::Instance(); }
    // The running lesson, empty when there is none (done, or never started).
    static inline engine::Handle<Tutorial> Current;

    // How long a moving arrow takes from the start of the drag it shows to its end.
    static constexpr float kArrowMoveSeconds = 3.0f;

    bool Initialized = false;

    Tutorial() = default;
    Tutorial(const Tutorial& other) : StepQueue(other) {}

    void OnDataLoaded();
    void OnQueueCompleted();
    // Every flag back to its free state, the object and its own load listener gone.
    void Destroy();

    // The 3D arrow at that position (in this object's space, the world's), or shown/hidden.
    void SetArrowWorld(engine::Vec3 position);
    // The 3D arrow on `target` (the centre of its collider when it has one), floating `lift`
    // above it, following it.
    void SetArrowWorldOn(engine::GameObject& target, float lift);
    void SetArrowWorld(bool status);
    // Every button shown in the scene usable or not (hidden panels are not touched).
    void SetAllSceneButtonsActive(bool state);
    // Every button under the child at `childName` of "CanvasInterface", hidden ones too.
    void SetCanvasChildButtonsActive(std::string_view childName, bool state);
    void SetAllSceneToggleActive(bool state);
    // Every button under `holder`, hidden ones too.
    void SetButtonsUnder(engine::GameObject* holder, bool state);
    void SetAlchemyCauldronActive(bool state);
    void SetCraftingAnvilActive(bool state);
    // Freezes (false) or unfreezes the enemy and the hero; creatures take damage only while
    // they are not frozen.
    void SetFightingCharactersActive(Enemy* enemy, HeroFight* hero, bool active);
    // Each inventory slot takes touches only while it holds goods.
    void SetAllNoDataInventoryItemsInavtive();
    void SetFightInputActive(bool state);

    PanelTutorial* Panel() const { return _panelTutorial.get(); }
    ArrowWorld* WorldArrow() const { return _arrowWorld.get(); }

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;
    void InitializeQueue() override;

private:
    // The opening the recruiting and world-map steps share: the camera held, the window alone
    // in the middle of the screen with its OK, no arrow.
    void ShowCentredWindow();
    // The steps.
    engine::Routine StartTutorial(Completion done);
    engine::Routine ShowFarm(Completion done);
    engine::Routine PanelFarmBuy(Completion done);
    engine::Routine PanelInventoryStep(Completion done);
    engine::Routine FarmUse(Completion done);
    engine::Routine SellItem(Completion done);
    engine::Routine AlchemyTutorial(Completion done);
    engine::Routine PanelAlchemyStep(Completion done);
    engine::Routine Crafting(Completion done);
    engine::Routine CharacterRecruit(Completion done);
    engine::Routine LoadWorld(Completion done);
    engine::Routine World(Completion done);
    engine::Routine FightStep(Completion done);
    // The fight step's rows from the enemy's coming to the potion drunk; they end early when
    // the fight is over.
    engine::Routine PotionRows();

    // What the steps share.
    // Where the farm is shown while the lesson talks about it.
    static constexpr engine::Vec3 kFarmCentre{-15.11f, 0, -5.45f};
    // How far above what it points at the 3D arrow floats: a talk button, a plot, a station,
    // a world map marker.
    static constexpr float kTalkLift = 0.3f, kPlotLift = 0.6f, kStationLift = 0.6f, kMarkerLift = 1.6f;
    // The world map first seen from far (orthographic size, camera x and z), then the view the
    // map opened with comes back over four seconds.
    static constexpr float kWorldFarSize = 12, kWorldZoomSeconds = 4;
    static constexpr engine::Vec2 kWorldFarAt{8, 2};
    // Until OK is tapped; a tap made before the wait began does not count.
    engine::Routine WaitOk();
    // Only the villager's talk button usable, until his speech box is open; then only its
    // Yes, until his shop is open.
    engine::Routine TalkTo(std::string_view villager);
    void Say(TranslateState key);
    void TakeScenePanel();
    void ShowPanel();
    void ShowWindow(bool shown);
    void ShowDwarf(bool shown);
    void Screens(bool black, bool alpha);
    void OkUsable(bool usable);
    void ArrowOn(std::string_view canvasPath, float rotZ);
    void ArrowOn(engine::GameObject* element, float rotZ);
    void MoveArrow(engine::GameObject* from, engine::GameObject* to, float rotFrom, float rotTo);
    void ArrowHidden();
    void WindowAt(engine::Vec2 position);
    void ArrowWorldOnTalk(std::string_view villager);
    void ArrowWorldOnFreePlot();
    // Buttons off, then only the shop's offer `row` usable, the list held still.
    void OnlyShopRowUsable(std::size_t row);
    void ButtonUsable(engine::ui::Button* button, bool state = true);
    void ButtonUsable(engine::GameObject* control, bool state = true);
    void ButtonUsable(std::string_view canvasPath, bool state = true);
    void CameraFollows(std::string_view objectName);
    // The camera follows the ground point of a world map marker (the marker's canvas stands
    // along the line of sight, far from the ground).
    void CameraFollowsGroundOf(engine::ui::RectTransform& marker);
    // The fight's skill button "Skill_<number>".
    static engine::GameObject* SkillButton(int number);

    engine::Handle<PanelTutorial> _panelTutorial;
    engine::Handle<ArrowWorld> _arrowWorld;
    engine::Handle<Enemy> mWatched;  // the fight step's first enemy
    // The camera follows this element's ground point (a world map marker) through "CameraPoint".
    engine::Handle<engine::ui::RectTransform> mCameraOn;
    engine::Handle<engine::GameObject> mCameraPoint;
    GameEventManager::Subscription mOnLoaded;
    std::vector<engine::ui::Button*> mButtons;  // kept, so that a switch every frame allocates nothing
};

}  // namespace game
