// Screenshot maker for the heroes' panels: the village with the warrior recruited and
// active, then one of the panels opened through the pointer as a player would, drawn by
// the real renderer (portraits included) and written as a PNG.
//
//   emberdeep-heroes-screen heroes.png            # the heroes list
//   emberdeep-heroes-screen recruit.png recruit   # the rogue's recruitment panel
//   emberdeep-heroes-screen skills.png skills     # the warrior's skill training
//   emberdeep-heroes-screen dress.png equipment   # his equipment with his portrait
//   emberdeep-heroes-screen village.png village   # his figure at the hero place
//   emberdeep-heroes-screen crafts.png statistics # the crafts' statistics

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/interaction/ScriptedInput.h"
#include "game/core/GameEventManager.h"
#include "game/heroes/Hero.h"
#include "game/player/Player.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "tools/screens/ShotWindow.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [heroes|recruit|skills|equipment|village|statistics]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string mode = argc > 2 ? argv[2] : "heroes";
    return screens::RunShot([&] {
        screens::ShotWindow shot;
        engine::Engine& eng = shot.engine();
        engine::ScriptedInput input;
        eng.scenes().loadNow("City");
        game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
        if (game::Hero* warrior = game::Hero::Get(game::HeroType::Falgrim)) warrior->Bought = true;
        game::Player::Instance().Farming = 37;
        game::Player::Instance().Alchemy = 12;
        game::TeamHandler::CreateHero(game::HeroType::Falgrim);
        shot.run(70);  // past the opening fade
        if (mode == "heroes" || mode == "recruit" || mode == "statistics") {
            input.tap("CanvasInterface/PanelMain/Character");
            if (mode == "recruit") input.tap("CanvasInterface/PanelCharacterBuy/ScrollView/Viewport/Content/Character1");
            if (mode == "statistics") input.tap("CanvasInterface/PanelCharacterBuy/Statistics");
        } else if (mode == "skills" || mode == "equipment") {
            input.tap("CityHero_1/HeroPlace/Falgrim/Canvas/Button");
            input.tap(mode == "skills" ? "CanvasInterface/PanelChoose/Skills" : "CanvasInterface/PanelChoose/Equipment");
        }
        shot.run(20);
        return shot.shoot(out);
    });
}
