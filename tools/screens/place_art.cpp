// Maker of the pictures of the game's places that its interface shows (the local advert
// card's hints, assets/UI/Advert/; the mine's panel, assets/UI/Mine/): a place drawn by the
// real renderer with no interface over it.
//
//   emberdeep-place-art village.png village   # the village square, the warrior at his place
//   emberdeep-place-art fight.png fight       # the warrior among goblins and orcs in the forest
//   emberdeep-place-art world.png world       # the world map
//   emberdeep-place-art mine.png mine 640x360 # the mine's entrance, close (any place takes WxH)
//
// Then reduce the picture as the icons are (pngquant); see tools/README.md.

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/Camera.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/GameEventManager.h"
#include "game/creatures/CharacterBar.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/services/CameraController.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "tools/screens/ShotWindow.h"
#include "tools/screens/StandCreature.h"

namespace {

using engine::GameObject;

// Closer than the game's own view: the figures fill the card.
void ZoomCamera(engine::Engine& eng, float halfHeight, engine::Vec3 at) {
    GameObject* camera = eng.scenes().find("Main Camera");
    if (!camera) return;
    if (auto* c = camera->getComponent<engine::Camera>()) c->orthographicSize = halfHeight;
    // The village's camera keeps to the player's bounds; the picture does not.
    if (auto* steering = camera->getComponent<game::CameraController>()) steering->setEnabled(false);
    camera->transform().setPosition(at);
}

void HideInterface(engine::Engine& eng) {
    if (GameObject* ui = eng.scenes().find("CanvasInterface")) ui->setActive(false);
}

// The creatures' bars and the mine's button belong to the interface: the pictures show none.
void HideBars(engine::Engine& eng) {
    engine::Scene& scene = eng.scenes().active();
    std::vector<game::CharacterBar*> bars;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i).getComponentsInChildren(bars, true);
    for (game::CharacterBar* bar : bars) bar->gameObject().setActive(false);
    if (GameObject* mineButton = eng.scenes().find("Village/Mine/Canvas")) mineButton->setActive(false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png village|fight|world|mine [WxH]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string place = argv[2];
    if (place != "village" && place != "fight" && place != "world" && place != "mine") {
        std::fprintf(stderr, "unknown place '%s'\n", place.c_str());
        return 2;
    }
    engine::WindowSettings window;
    if (argc > 3 && std::sscanf(argv[3], "%dx%d", &window.width, &window.height) != 2) {
        std::fprintf(stderr, "unknown size '%s'\n", argv[3]);
        return 2;
    }
    return screens::RunShot([&] {
        screens::ShotWindow shot(window);
        engine::Engine& eng = shot.engine();
        if (place == "village" || place == "mine") {
            eng.scenes().loadNow("City");
            game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
            if (game::Hero* warrior = game::Hero::Get(game::HeroType::Falgrim)) warrior->Bought = true;
            game::TeamHandler::CreateHero(game::HeroType::Falgrim);
        } else if (place == "fight") {
            game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
            game::Fight::Set({}, 0);
            eng.scenes().loadNow("FightMapForest");
            screens::StandCreature("Enemy/Goblin", {-1.3f, 0, -0.4f}, 140, nullptr, 100, 3);
            screens::StandCreature("Enemy/BlackGoblin", {1.5f, 0, -0.7f}, 230, nullptr, 100, 3);
            screens::StandCreature("Enemy/OrcWarrior", {-3.8f, 0, 2.2f}, 150, nullptr, 100, 4);
            screens::StandCreature("Enemy/OrcScout", {3.4f, 0, 3.6f}, 210, nullptr, 100, 4);
            screens::StandCreature("Enemy/Spider", {6.5f, 0, 1.5f}, 250, nullptr, 100, 2);
        } else {
            eng.scenes().loadNow("World");
        }
        if (!eng.scenes().find("Main Camera")) throw std::runtime_error("the scene of " + place + " did not load");
        HideInterface(eng);
        if (place == "fight") ZoomCamera(eng, 4.2f, {0.6f, 10.0f, -8.9f});
        if (place == "village") ZoomCamera(eng, 4.6f, {-6.5f, 5.0f, -5.4f});
        if (place == "mine") {
            // The forge stands in front of the mine as the camera sees it: out of this picture.
            for (const char* inFront : {"Village/Forge", "Village/ForgeSmoke", "Village/CraftStall", "Village/Anvil"})
                if (GameObject* o = eng.scenes().find(inFront)) o->setActive(false);
            ZoomCamera(eng, 2.3f, {-7.6f, 5.0f, 9.0f});
        }
        shot.run(90, [&](int i) {
            HideBars(eng);
            if (place != "fight" || i != 1) return;
            if (game::HeroFight* hero = game::Fight::SelectedHero.get())
                hero->transform().setRotation(engine::Quat::euler({0, 20, 0}));
        });
        HideBars(eng);
        return shot.shoot(out);
    });
}
