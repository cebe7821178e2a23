// The lesson's step 12 on the world map: the map shown from far and near, the hunting mode
// switched on and the first hunt prepared.
#include "engine/core/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Analytics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "game/player/Player.h"
#include "game/services/CameraController.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScene.h"
#include "game/world/PanelHuntingSettings.h"

namespace game {

using lesson::Open;

namespace {

engine::ui::Toggle* HuntingToggle() {
    engine::GameObject* toggle = lesson::InCanvas("PanelWorldType/MapType/Hunting");
    return toggle ? toggle->getComponent<engine::ui::Toggle>() : nullptr;
}

// The first hunting marker ("World/CanvasHunting"'s first child), or null.
engine::GameObject* FirstHuntingMarker() {
    engine::GameObject* markers = engine::Engine::get().scenes().active().find("World/CanvasHunting");
    return markers && markers->childCount() > 0 ? markers->child(0) : nullptr;
}

}  // namespace

engine::Routine Tutorial::World(Completion done) {
    engine::Analytics::send("World");
    co_await engine::Until([] { return Player::CurrentScene() == "World"; });
    TakeScenePanel();
    engine::Camera* camera = engine::Camera::main();
    // The view the map opened with, shown again after the land has been seen from far.
    const engine::Vec3 near = camera ? camera->transform().position() : engine::Vec3{};
    const float nearSize = camera ? camera->orthographicSize : kWorldFarSize;
    if (camera) {
        camera->orthographicSize = kWorldFarSize;
        camera->transform().setPosition({kWorldFarAt.x, near.y, kWorldFarAt.y});
    }
    CameraController::SetStatus(false);
    ShowPanel();
    ShowDwarf(false);
    OkUsable(true);
    WindowAt({0, 0});
    ShowWindow(true);
    Screens(false, true);
    Say(TranslateState::T26);
    ArrowHidden();
    SetArrowWorld(false);
    co_await WaitOk();
    Screens(false, true);
    ShowWindow(false);
    co_await engine::Wait(1.5f);
    if (camera = engine::Camera::main(); camera) {
        engine::Tweens::to(*camera, &camera->orthographicSize, nearSize, kWorldZoomSeconds);
        co_await engine::Tweens::move(camera->transform(), near, kWorldZoomSeconds);
    }
    ShowWindow(true);
    Say(TranslateState::T27);
    ArrowOn("PanelWorldType/MapType", 180);
    co_await WaitOk();
    OkUsable(false);
    ArrowOn("PanelWorldType/MapType/Hunting", 180);
    Say(TranslateState::T28);
    Screens(false, false);
    SetAllSceneButtonsActive(false);
    SetAllSceneToggleActive(false);
    const engine::Handle<engine::ui::Toggle> hunting(HuntingToggle());
    if (hunting) hunting->setInteractable(true);
    co_await engine::Until([hunting] { return !hunting || hunting->isOn(); });
    ArrowHidden();
    Say(TranslateState::T29);
    CameraController::SetStatus(true);
    SetAllSceneButtonsActive(false);
    engine::GameObject* marker = FirstHuntingMarker();
    ButtonUsable(marker);
    WindowAt({360, -154});
    if (ArrowWorld* arrow = WorldArrow(); arrow && marker) {
        // The marker's canvas stands along the line of sight, far from the ground: the camera
        // follows the ground point it is drawn over, where the arrow stands too.
        arrow->Follow(engine::ui::rectOf(*marker), true, kMarkerLift);
        SetArrowWorld(true);
        CameraFollowsGroundOf(engine::ui::rectOf(*marker));
    }
    co_await engine::Until([] { return Open<PanelHuntingSettings>(); });
    SetArrowWorld(false);
    mCameraOn.reset();
    CameraController::SetNoTarget();
    SetAllSceneButtonsActive(false);
    SetCanvasChildButtonsActive("PanelHuntingSettings/Enemy/FrameDrop/Items", true);
    Instance().CanDeselectItemPreview = true;
    ArrowOn("PanelHuntingSettings/Enemy/FrameDrop/Items", 90);
    Say(TranslateState::T30);
    OkUsable(true);
    co_await WaitOk();
    Say(TranslateState::T31);
    ArrowOn("PanelHuntingSettings/CountSelector", 90);
    co_await WaitOk();
    ShowWindow(false);
    ButtonUsable("PanelHuntingSettings/FightButton");
    ArrowOn("PanelHuntingSettings/FightButton", 180);
    done(true);
}

}  // namespace game
