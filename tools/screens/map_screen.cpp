// Screenshot maker for the battle maps: opens a battle map as the game would, stands the
// warrior on the hero place and a handful of the map's enemies between him and their spawn
// places with their bars shown, lets the weather run, and writes a PNG of the window.
//
//   emberdeep-map-screen desert.png FightMapDesert
//   emberdeep-map-screen forest.png FightMapForest
//   emberdeep-map-screen ice.png FightMapIceMap
//   emberdeep-map-screen empty.png FightMapIceMap empty   # the map alone

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/combat/CharacterBar.h"
#include "game/combat/Damage.h"
#include "game/combat/PoolManager.h"
#include "game/core/Content.h"
#include "tools/screens/ShotWindow.h"
#include "tools/screens/StandCreature.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::CharacterBar;
using game::PoolManager;

struct Figure {
    const char* path;
    float x, z, yaw, health;
    int level;
};

// Who fights on each map: the enemies stand where they would be a few seconds into a wave.
std::vector<Figure> cast(const std::string& map) {
    if (map == "FightMapForest")
        return {{"Enemy/Goblin", -1.3f, -0.6f, 140, 40, 3},      {"Enemy/BlackGoblin", 1.6f, -0.9f, 230, 85, 3},
                {"Enemy/OrcScout", -4.5f, 2.5f, 150, 100, 4},    {"Enemy/Plague", 3.4f, 4.8f, 210, 100, 3},
                {"Enemy/Spider", 7.5f, 1.5f, 250, 100, 2}};
    if (map == "FightMapIceMap")
        return {{"Enemy/Skeleton", -1.4f, -0.7f, 140, 55, 6},     {"Enemy/SkeletonMage", 2.8f, 1.2f, 220, 90, 6},
                {"Enemy/Skeleton", -6.0f, 4.4f, 150, 100, 6},     {"Enemy/DragonIce", 5.5f, 5.5f, 215, 100, 7},
                {"Enemy/IceGolemBoss", -1.0f, 6.0f, 180, 100, 8}};
    return {{"Enemy/OrcWarrior", 1.3f, -0.5f, 230, 45, 4},       {"Enemy/Goblin", -1.8f, -0.8f, 130, 80, 3},
            {"Enemy/OrcHunter", -5.2f, 5.0f, 150, 100, 4},       {"Enemy/GoblinMage", 4.5f, 3.0f, 220, 100, 3},
            {"Enemy/FireGolemBoss", 0.5f, 6.2f, 180, 100, 6}};
}

GameObject* stand(const Figure& f, GameObject* parent) {
    const screens::Standing s = screens::StandCreature(f.path, {f.x, 0, f.z}, f.yaw, parent, f.health, f.level);
    if (auto* m = s.bar ? s.bar->mMana.get() : nullptr) m->gameObject().setActive(false);
    return s.object;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png FightMapDesert|FightMapForest|FightMapIceMap [empty]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string map = argv[2];
    const bool empty = argc > 3 && std::string(argv[3]) == "empty";
    return screens::RunShot([&] {
        screens::ShotWindow shot;
        engine::Engine& eng = shot.engine();
        eng.scenes().loadNow(map);
        if (!eng.scenes().find("Ground")) throw std::runtime_error("no battle map named " + map);
        std::vector<GameObject*> enemies;
        if (!empty) {
            // The warrior under the first hero place, turned towards the nearest enemies.
            if (GameObject* place = eng.scenes().find("Team/HeroPlace_1"))
                stand({"Hero/Falgrim", 0, 0, 20, 70, 5}, place);
            for (const Figure& f : cast(map)) enemies.push_back(stand(f, nullptr));
        }
        shot.run(89, [&](int i) {
            if (!empty && i == 70 && !enemies.empty() && enemies[0]) {
                // A hit on the nearest enemy, rising as the picture is taken.
                GameObject* victim = enemies[0];
                if (GameObject* n = PoolManager::Create(game::Content::GetObject("UI/CanvasDamage"), victim->transform().position(),
                                                        {0.01f, 0.01f, 0.01f}, {}, nullptr, "CanvasDamage"))
                    n->getComponent<game::Damage>()->Set(14.0f, victim, false);
            }
        });
        return shot.shoot(out);
    });
}
