/*
 * Drives the first-play lesson from the first village load to its removal, and holds the switches
 * its step routines share. awake hides the 3D arrow, limits dragging and subscribes to data loads;
 * OnDataLoaded then queues the steps and starts the first. Each step's completion call starts the
 * next, until OnQueueCompleted marks the lesson done and Destroy lifts the limits. The steps act
 * on the scene through the small helpers below, which look up a panel, arrow or control and pass
 * over one that is missing. While a map marker is followed, lateUpdate moves the point the camera
 * is aimed at.
 */
#include "game/tutorial/Tutorial.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/hud/SkillItem.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/CameraController.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/farm/Farm.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/stations/StationTap.h"
#include "game/tutorial/TutorialScene.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {

engine::Scene& ActiveScene() { return engine::Engine::get().scenes().active(); }

// Hidden components are taken in only when includeHidden is set: the button and toggle sweeps
// leave them out, the station switches take them in.
template <class T>
void ComponentsInScene(std::vector<T*>& out, bool includeHidden) {
    // Cleared once, before the loop, because the calls for the single roots all add to the same
    // list.
    out.clear();
    engine::Scene& scene = ActiveScene();
    for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i).getComponentsInChildren(out, includeHidden);
}

// Switches the station's collider and not the station itself, so the station stays shown and
// enabled; one without a collider is passed over.
template <class Station>
void SetStationTappable(bool state) {
    std::vector<Station*> stations;
    ComponentsInScene(stations, true);
    for (Station* station : stations)
        if (auto* collider = station->gameObject().template getComponent<engine::Collider>()) collider->setEnabled(state);
}

}  // namespace

void Tutorial::awake() {
    Current = engine::Handle(this);
    // The steps lead from the village to the world map and a fight, so this object, with the arrow
    // and camera point below it, has to outlive scene changes.
    gameObject().dontDestroyOnLoad();
    TutorialFlags& flags = Instance();
    // These limits hold from creation, before it is known whether the lesson is due; when it is
    // not, OnDataLoaded calls Destroy, which lifts them.
    flags.CanDragItems = false;
    flags.CanDeselectItemPreview = false;
    flags.DamageInFight = true;
    mCameraPoint = engine::Handle<engine::GameObject>(gameObject().find("CameraPoint"));
    if (engine::GameObject* arrow = gameObject().find("ArrowWorld")) {
        _arrowWorld = engine::Handle(arrow->getComponent<ArrowWorld>());
        arrow->setActive(false);
    }
    // Both callbacks hold a handle and look it up when called, so a call that comes after the
    // object has gone finds null and does nothing.
    engine::Handle<Tutorial> self(this);
    AddQueueCompleted([self] {
        if (Tutorial* t = self.get()) t->OnQueueCompleted();
    });
    mOnLoaded = GameEventManager::Subscribe(GameEventManager::Event::DataLoaded, [self] {
        if (Tutorial* t = self.get()) t->OnDataLoaded();
    });
}

void Tutorial::lateUpdate() {
    engine::ui::RectTransform* marker = mCameraOn.get();
    engine::GameObject* point = mCameraPoint.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!marker || !point || !camera) return;
    // The camera follows with the followed point a fixed five units north of itself (right for
    // the village's camera); this one is higher, so the point is moved to keep the marker's
    // ground point in the middle of the view.
    const engine::Vec3 ground = ArrowWorld::GroundBehind(ArrowWorld::WorldCentre(*marker));
    // `ahead` is how far north of the camera its line of sight meets the ground. With ahead 8 and
    // the marker's ground at z 20, the point goes to 20 + 5 - 8 = 17; the camera, five south of
    // it, stands at 12 and looks at 12 + 8 = 20.
    const engine::Vec3 eye = camera->transform().position();
    const float ahead = ArrowWorld::GroundBehind(eye).z - eye.z;
    point->transform().setPosition({ground.x, 0, ground.z + 5 - ahead});
}

void Tutorial::onDestroy() {
    mOnLoaded.reset();
    // Another lesson object may have put itself in Current since, so it is cleared only when it
    // still names this one.
    if (Current.get() == this) Current.reset();
}

void Tutorial::OnDataLoaded() {
    // A later load must not queue the steps a second time. Initialized stays false when the scene
    // is not the village, so the next load event tries again.
    if (Initialized) return;
    if (!Instance().IsActive) {
        Destroy();
        return;
    }
    // The lesson begins in the village; a game loaded elsewhere first waits for it.
    if (Player::CurrentScene() != "City") return;
    // The panel is taken first because StartQueue runs the first step up to its first wait, and
    // that step may already need it.
    TakeScenePanel();
    InitializeQueue();
    StartQueue();
    Initialized = true;
}

// The order of this list is the order of play. The lambda may capture a bare `this` because
// AddToQueue calls the factory at once and does not keep it. Each step takes its completion
// callback by value, so the callback lives in the routine across its waits.
void Tutorial::InitializeQueue() {
    using Step = engine::Routine (Tutorial::*)(Completion);
    for (Step step : {&Tutorial::StartTutorial, &Tutorial::ShowFarm, &Tutorial::PanelFarmBuy, &Tutorial::PanelInventoryStep,
                      &Tutorial::FarmUse, &Tutorial::SellItem, &Tutorial::AlchemyTutorial, &Tutorial::PanelAlchemyStep,
                      &Tutorial::Crafting, &Tutorial::CharacterRecruit, &Tutorial::LoadWorld, &Tutorial::World,
                      &Tutorial::FightStep})
        AddToQueue([this, step](Completion done) { return (this->*step)(std::move(done)); });
}

// Reached when the last step reports true. IsActive is cleared before the save request, so a
// handler that reads the flag finds the lesson done.
void Tutorial::OnQueueCompleted() {
    Instance().IsActive = false;
    GameEventManager::Dispatch(GameEventManager::Event::RequestSaveData);
    Destroy();
}

void Tutorial::Destroy() {
    // IsActive is left alone here: it is already false, either because the lesson was not due or
    // because OnQueueCompleted has just cleared it.
    TutorialFlags& flags = Instance();
    flags.CanDragItems = true;
    flags.CanDeselectItemPreview = true;
    flags.DamageInFight = true;
    // Only the lesson's own listener goes: the other panels keep listening to loads.
    mOnLoaded.reset();
    if (PanelTutorial* panel = Panel()) panel->Hide();
    stopAllRoutines();
    if (Current.get() == this) Current.reset();
    engine::GameObject::destroy(&gameObject());
}

void Tutorial::SetArrowWorld(engine::Vec3 position) {
    if (ArrowWorld* arrow = _arrowWorld.get()) arrow->Place(transform().transformPoint(position), kTalkLift);
    SetArrowWorld(true);
}

void Tutorial::SetArrowWorldOn(engine::GameObject& target, float lift) {
    ArrowWorld* arrow = WorldArrow();
    if (!arrow) return;
    // Without a box collider the offset is zero and the arrow goes by the target's own position.
    const auto* box = target.getComponent<engine::BoxCollider>();
    arrow->Follow(target, box ? box->center : engine::Vec3{}, lift);
    SetArrowWorld(true);
}

void Tutorial::SetArrowWorld(bool status) {
    if (ArrowWorld* arrow = _arrowWorld.get()) arrow->SetShown(status);
}

void Tutorial::SetAllSceneButtonsActive(bool state) {
    // mButtons is shared with SetButtonsUnder and refilled on each call, so its pointers are meant
    // only for the loop that follows.
    ComponentsInScene(mButtons, false);
    for (engine::ui::Button* button : mButtons) ButtonUsable(button, state);
}

void Tutorial::SetCanvasChildButtonsActive(std::string_view childName, bool state) {
    SetButtonsUnder(lesson::InCanvas(childName), state);
}

void Tutorial::SetButtonsUnder(engine::GameObject* holder, bool state) {
    if (!holder) return;
    mButtons.clear();
    holder->getComponentsInChildren(mButtons, true);
    for (engine::ui::Button* button : mButtons) button->setInteractable(state);
}

void Tutorial::SetAllSceneToggleActive(bool state) {
    std::vector<engine::ui::Toggle*> toggles;
    ComponentsInScene(toggles, false);
    for (engine::ui::Toggle* toggle : toggles) toggle->setInteractable(state);
}

void Tutorial::SetAlchemyCauldronActive(bool state) { SetStationTappable<AlchemyCauldron>(state); }

void Tutorial::SetCraftingAnvilActive(bool state) { SetStationTappable<CraftingAnvil>(state); }

void Tutorial::SetFightingCharactersActive(Enemy* enemy, HeroFight* hero, bool active) {
    // Set even when both pointers are null; a null enemy or hero only skips its own part below.
    Instance().DamageInFight = active;
    if (enemy) {
        // The enemy is driven by its graph, animator, navigation agent and own component, so all
        // four are switched together; the hero has no graph to pause here.
        if (engine::GraphOwner* graph = enemy->mGraph.get()) {
            if (active) graph->startBehaviour();
            else graph->pauseBehaviour();
        }
        if (auto* animator = enemy->getComponent<engine::Animator>()) animator->setEnabled(active);
        if (auto* agent = enemy->getComponent<engine::NavMeshAgent>()) agent->setEnabled(active);
        enemy->setEnabled(active);
    }
    if (hero) {
        if (auto* animator = hero->getComponent<engine::Animator>()) animator->setEnabled(active);
        if (auto* agent = hero->getComponent<engine::NavMeshAgent>()) agent->setEnabled(active);
        hero->setEnabled(active);
    }
}

// Emptiness is read at the moment of the call, so call this again after goods are added or taken.
void Tutorial::SetAllNoDataInventoryItemsInavtive() {
    PanelInventory* inventory = PanelInventory::Find();
    if (!inventory) return;
    for (auto& handle : inventory->mItems)
        if (Item* slot = handle.get())
            if (auto* image = slot->getComponent<engine::ui::Image>()) image->raycastTarget = !slot->IsEmpty();
}

void Tutorial::SetFightInputActive(bool state) {
    if (Fight* fight = Fight::instance.get()) fight->FightInputActive = state;
}

// ---- what the steps share --------------------------------------------------------------

engine::Routine Tutorial::WaitOk() {
    // A missing panel does not end the wait: the test stays false until there is a panel and its
    // OK was tapped. The panel is looked up on each check, so one taken meanwhile by
    // TakeScenePanel is used.
    if (PanelTutorial* panel = Panel()) panel->ClearOk();
    co_await engine::Until([this] {
        PanelTutorial* panel = Panel();
        return panel && panel->ClickOk();
    });
}

void Tutorial::Say(TranslateState key) {
    if (PanelTutorial* panel = Panel()) panel->SetText(Language::GetString(key));
}

// The panel belongs to a scene while this object outlives it, so after a scene change this has to
// run again before a step speaks.
void Tutorial::TakeScenePanel() { _panelTutorial = engine::Handle(PanelTutorial::Find()); }

void Tutorial::ShowPanel() {
    if (PanelTutorial* panel = Panel()) panel->Show();
}

void Tutorial::ShowWindow(bool shown) {
    if (PanelTutorial* panel = Panel()) panel->SetContentWindowActive(shown);
}

void Tutorial::ShowDwarf(bool shown) {
    if (PanelTutorial* panel = Panel()) panel->SetDwarfActive(shown);
}

void Tutorial::Screens(bool black, bool alpha) {
    if (PanelTutorial* panel = Panel()) panel->SetBlockScreens(black, alpha);
}

void Tutorial::OkUsable(bool usable) {
    if (PanelTutorial* panel = Panel()) panel->SetButtonOkActive(usable);
}

void Tutorial::ArrowOn(std::string_view canvasPath, float rotZ) { ArrowOn(lesson::InCanvas(canvasPath), rotZ); }

// When the element or its rectangle is missing, the arrow keeps its earlier place and state;
// ArrowHidden is what removes it.
void Tutorial::ArrowOn(engine::GameObject* element, float rotZ) {
    PanelTutorial* panel = Panel();
    auto* rect = element ? element->getComponent<engine::ui::RectTransform>() : nullptr;
    if (panel && rect) panel->SetArrow2D(*rect, true, rotZ);
}

void Tutorial::MoveArrow(engine::GameObject* from, engine::GameObject* to, float rotFrom, float rotTo) {
    PanelTutorial* panel = Panel();
    auto* start = from ? from->getComponent<engine::ui::RectTransform>() : nullptr;
    auto* end = to ? to->getComponent<engine::ui::RectTransform>() : nullptr;
    if (panel && start && end) panel->MoveArrow2D(*start, *end, kArrowMoveSeconds, rotFrom, rotTo);
}

void Tutorial::ArrowHidden() {
    if (PanelTutorial* panel = Panel()) panel->SetArrow2D(engine::Vec3{}, false, 0);
}

void Tutorial::WindowAt(engine::Vec2 position) {
    if (PanelTutorial* panel = Panel()) panel->SetPosition(position);
}

void Tutorial::ArrowWorldOnTalk(std::string_view villager) {
    engine::ui::Button* talk = lesson::TalkButton(villager);
    ArrowWorld* arrow = WorldArrow();
    if (!talk || !arrow) return;
    arrow->Follow(engine::ui::rectOf(talk->gameObject()), false, kTalkLift);
    SetArrowWorld(true);
}

void Tutorial::ArrowWorldOnFreePlot() {
    ArrowWorld* arrow = WorldArrow();
    FarmGround* plot = lesson::FirstFreePlot();
    if (!arrow) return;
    // With no free plot the arrow stands at the farm's fixed centre, so it still shows the player
    // where to look.
    if (plot) arrow->Follow(plot->gameObject(), {}, kPlotLift);
    else arrow->Place(kFarmCentre, kPlotLift);
    SetArrowWorld(true);
}

// The sweep comes first, since it would switch the offered row off again. With the list unable to
// scroll, the row stays where the arrow points.
void Tutorial::OnlyShopRowUsable(std::size_t row) {
    SetAllSceneButtonsActive(false);
    if (PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>())
        if (engine::ui::ScrollRect* scroll = shop->_scrollRect.get()) scroll->setEnabled(false);
    engine::GameObject* offer = lesson::ShopRow(row);
    ButtonUsable(offer);
    ArrowOn(offer, 90);
}

void Tutorial::ButtonUsable(engine::ui::Button* button, bool state) {
    if (!button) return;
    // A fight's skill button keeps its own rule (cooldown, casting) under the lesson's lock.
    if (SkillItem* skill = button->getComponent<SkillItem>()) {
        // The sense is turned round: usable true means locked false. The early return leaves the
        // button's interactable state to the skill item.
        skill->SetLockedByLesson(!state);
        return;
    }
    button->setInteractable(state);
}

// The overloads form a chain, from path to object to button, and a null control ends in the first
// overload's early return.
void Tutorial::ButtonUsable(engine::GameObject* control, bool state) {
    ButtonUsable(control ? control->getComponent<engine::ui::Button>() : nullptr, state);
}

void Tutorial::ButtonUsable(std::string_view canvasPath, bool state) { ButtonUsable(lesson::InCanvas(canvasPath), state); }

void Tutorial::CameraFollows(std::string_view objectName) {
    // With no marker set, lateUpdate stops moving the camera point.
    mCameraOn.reset();
    CameraController::SetTarget(lesson::Named(objectName));
}

void Tutorial::CameraFollowsGroundOf(engine::ui::RectTransform& marker) {
    mCameraOn = engine::Handle(&marker);
    // Called by hand so that the point is already in place when the camera gets it as a target;
    // otherwise the camera would head for the point's earlier place until the next lateUpdate.
    lateUpdate();
    CameraController::SetTarget(mCameraPoint.get());
}

}  // namespace game
