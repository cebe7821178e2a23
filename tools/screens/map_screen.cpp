// Screenshot maker for the battle maps: opens a battle map as the game would with the warrior
// as the active hero (his three skills learnt, one cooling down, one flashing ready, the second
// of three waves on the counter), stands a handful of the map's enemies between him and their spawn
// places with their bars shown, lets the weather run, and writes a PNG of the window.
//
//   emberdeep-map-screen desert.png FightMapDesert
//   emberdeep-map-screen forest.png FightMapForest
//   emberdeep-map-screen ice.png FightMapIceMap
//   emberdeep-map-screen empty.png FightMapIceMap empty      # the map alone
//   emberdeep-map-screen tall.png FightMapDesert 720x1280    # a window standing upright

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/hud/WaveInfo.h"
#include "game/core/Content.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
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
        std::fprintf(stderr, "usage: %s OUT.png FightMapDesert|FightMapForest|FightMapIceMap [empty] [WxH]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string map = argv[2];
    bool empty = false;
    engine::WindowSettings window;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "empty") empty = true;
        else if (std::sscanf(a.c_str(), "%dx%d", &window.width, &window.height) != 2) {
            std::fprintf(stderr, "unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    return screens::RunShot([&] {
        screens::ShotWindow shot(window);
        engine::Engine& eng = shot.engine();
        // The fight makes the warrior itself before its first frame; no waves are asked for,
        // so only the enemies stood below take part.
        game::Team::Instance().ActiveHero = empty ? game::HeroType::None : game::HeroType::Falgrim;
        game::Fight::Set({}, 0);
        eng.scenes().loadNow(map);
        if (!eng.scenes().find("Ground")) throw std::runtime_error("no battle map named " + map);
        game::Hero* warrior = game::Hero::Get(game::HeroType::Falgrim);
        if (warrior && !empty) {
            warrior->Level = 5;
            for (int i = 0; i < 3; ++i)
                if (game::ISkill* skill = warrior->Skill[static_cast<std::size_t>(i)]) skill->SetLevel(i == 0 ? 2 : 0);
        }
        std::vector<GameObject*> enemies;
        if (!empty)
            for (const Figure& f : cast(map)) enemies.push_back(stand(f, nullptr));
        shot.run(89, [&](int i) {
            game::HeroFight* hero = game::Fight::SelectedHero.get();
            if (i == 1 && hero) {
                hero->transform().setRotation(engine::Quat::euler({0, 20, 0}));
                if (game::WaveInfo* counter = game::WaveInfo::Find()) counter->SetWaveInfo(2, 3);
            }
            if (i == 20 && hero && warrior) {
                // Two skills were used a moment ago: the second one's button shows its cooldown,
                // the first one (a one-second cooldown) flashes as it becomes ready again.
                for (game::ISkill* used : {warrior->Skill[0], warrior->Skill[1]}) {
                    hero->mSkill = used;
                    hero->StartCooldown();
                }
                hero->mSkill = nullptr;
            }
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
