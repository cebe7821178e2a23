// Screenshot maker for the creature bars and floating numbers: draws a small battle (a
// hero, a goblin, an orc boss casting, hit numbers rising) or the village with its
// inhabitants' talk buttons, through the real renderer, and writes a PNG.
//
//   emberdeep-bars-screen fight.png            # the battle
//   emberdeep-bars-screen city.png city        # the village
//   emberdeep-bars-screen near.png fight 1.5   # closer: the camera's orthographic size

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Slider.h"
#include "game/core/Content.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"
#include "tools/screens/ShotWindow.h"
#include "tools/screens/StandCreature.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::Vec3;
using game::CharacterBar;
using game::PoolManager;

// A creature from its template standing at `at`, its bar shown with health and level.
CharacterBar* creature(const char* path, Vec3 at, float yaw, float health, int level) {
    return screens::StandCreature(path, at, yaw, nullptr, health, level).bar;
}

void buildBattle(float orthographicSize) {
    engine::Engine::get().scenes().openEmpty("FightMapDesert");
    engine::Templates::fromDescription(Json::parse(R"({"name": "Main Camera", "position": [0.3, 7, -6], "rotation": [45, 0, 0],
        "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 3.6, "nearClip": -30, "farClip": 100,
                        "background": "#3a2e22"}]})"));
    if (auto* cam = engine::Camera::main()) cam->orthographicSize = orthographicSize;
    engine::Templates::fromDescription(Json::parse(R"({"name": "Sun", "rotation": [52, -35, 0],
        "components": [{"type": "DirectionalLight", "color": "#ffe6c0", "intensity": 0.85, "skyColor": "#7c7464", "groundColor": "#5e4a30"}]})"));
    engine::Templates::fromDescription(Json::parse(R"({"name": "Sand",
        "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "size": [40, 40]}, "color": "#c8a86a"}],
        "children": [{"name": "Dune", "position": [2.5, 0, 2], "components": [{"type": "MeshRenderer",
                      "mesh": {"shape": "cylinder", "radius": 2.2, "height": 0.04, "segments": 10}, "color": "#bd9c5e"}]}]})"));
    GameObject::create("Pool");
    GameObject::create("Pools").addComponent<PoolManager>();

    creature("Hero/Falgrim", {-2.6f, 0, -0.6f}, 70, 82, 7);
    if (CharacterBar* goblin = creature("Enemy/Goblin", {-0.2f, 0, 0.2f}, 250, 35, 5)) {
        if (auto* m = goblin->mMana.get()) m->gameObject().setActive(false);  // a goblin has no mana to show
    }
    if (CharacterBar* orc = creature("Enemy/OrcShamanBoss", {2.8f, 0, -0.4f}, 230, 64, 12)) {
        if (auto* m = orc->mMana.get()) {
            m->setMaxValue(100);
            m->setValue(45);
        }
        orc->SetCastingValue(2.0f, 1.3f);
    }
}

void buildVillage() {
    engine::Engine::get().scenes().loadNow("City");
    std::vector<CharacterBar*> bars;
    if (GameObject* people = engine::Engine::get().scenes().find("Inhabitants"))
        for (std::size_t i = 0; i < people->childCount(); ++i) {
            GameObject* dwarf = people->child(i);
            if (GameObject* canvas = dwarf->find("Canvas"))
                if (auto* bar = canvas->getComponent<CharacterBar>()) {
                    bar->Set([] {}, dwarf);
                    bar->SetCanvasVisible(true);
                }
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [fight|city]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const bool city = argc > 2 && std::string(argv[2]) == "city";
    return screens::RunShot([&] {
        screens::ShotWindow shot;
        engine::Engine& eng = shot.engine();
        if (city) buildVillage();
        else buildBattle(argc > 3 ? std::stof(argv[3]) : 3.6f);
        shot.run(39, [&](int i) {
            if (!city && (i == 10 || i == 22)) {
                // Two hits: a plain one on the goblin and a critical one on the boss.
                const char* victimName = i == 10 ? "Goblin" : "OrcShamanBoss";
                GameObject* victim = eng.scenes().find(victimName);
                GameObject* n = victim ? PoolManager::Create(game::Content::GetObject("UI/CanvasDamage"), victim->transform().position(),
                                                             {0.01f, 0.01f, 0.01f}, {}, nullptr, "CanvasDamage")
                                       : nullptr;
                if (n) n->getComponent<game::Damage>()->Set(i == 10 ? 12.0f : 28.0f, victim, i == 22);
            }
        });
        return shot.shoot(out);
    });
}
