// Screenshot maker for the end of a fight and the potion cooldowns: opens the desert battle
// map with the warrior, as the game would, and plays one of its endings up to the moment
// asked for, then writes a PNG of the window.
//
//   emberdeep-results-screen banner.png banner       # the victory banner, a second in
//   emberdeep-results-screen early.png banner 15     # ... 15 frames in
//   emberdeep-results-screen loot.png loot           # the loot beside the inventory
//   emberdeep-results-screen leave.png leave         # closing it with loot left: the question
//   emberdeep-results-screen summary.png summary     # the summary, a bar still rising
//   emberdeep-results-screen failed.png failed       # the defeat panel
//   emberdeep-results-screen potions.png cooldowns   # two potion kinds cooling down

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/potions/PanelUseCooldown.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/ui/ManagerUI.h"
#include "game/village/goods/PanelInventory.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelEndMission.h"
#include "game/world/results/PanelLoot.h"
#include "game/world/results/PanelMissionFailed.h"
#include "tools/screens/ShotWindow.h"

namespace {

using game::EnemyType;
using game::ItemType;
using game::ManagerUI;

// What a player carries into a fight.
void fillInventory(game::PanelInventory& inventory) {
    inventory.AddItem(ItemType::SmallHealthPotion, 6);
    inventory.AddItem(ItemType::LargeHealthPotion, 2);
    inventory.AddItem(ItemType::HealPlant, 14);
    inventory.AddItem(ItemType::Pumpkin, 9);
    inventory.AddItem(ItemType::HeavyAxe, 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT.png banner|loot|leave|summary|failed|cooldowns\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string moment = argv[2];
    const int bannerFrames = argc > 3 ? std::atoi(argv[3]) : 60;
    if (moment != "banner" && moment != "loot" && moment != "summary" && moment != "leave" && moment != "failed" && moment != "cooldowns") {
        std::fprintf(stderr, "unknown moment '%s'\n", moment.c_str());
        return 2;
    }
    return screens::RunShot([&] {
        screens::ShotWindow shot;
        engine::Engine& eng = shot.engine();
        game::Team::Instance().ActiveHero = game::HeroType::Falgrim;
        game::Fight::Set({}, 3);
        eng.scenes().loadNow("FightMapDesert");
        shot.run(70);  // past the scene's fade from black
        game::Fight* fight = game::Fight::instance.get();
        game::HeroFight* hero = game::Fight::SelectedHero.get();
        game::PanelInventory* inventory = game::PanelInventory::Find();
        if (!fight || !hero || !inventory) return false;
        fillInventory(*inventory);
        if (moment == "cooldowns") {
            game::PanelUseCooldown* row = game::PanelUseCooldown::Find();
            if (!row) return false;
            row->StartCooldown(ItemType::SmallHealthPotion, 20);
            shot.run(6 * 60);
            row->StartCooldown(ItemType::LargeHealthPotion, 20);
            shot.run(60);
            return shot.shoot(out);
        }
        // The fight is over: a warrior who struck hard, and the enemies it killed.
        game::Fight::EnemyTypes = {EnemyType::Goblin, EnemyType::Goblin, EnemyType::OrcWarrior,
                                   EnemyType::OrcWarrior, EnemyType::GoblinMage, EnemyType::OrcHunter};
        hero->Kills = 6;
        hero->TotalAddedFightDamage = 412;
        fight->mExperience = 70;
        fight->Finish();
        if (moment == "failed") {
            ManagerUI::GetPanel<game::PanelMissionFailed>()->Show();
            shot.run(20);
            return shot.shoot(out);
        }
        game::PanelBeforeEnd* banner = ManagerUI::GetPanel<game::PanelBeforeEnd>();
        banner->Show();
        if (moment == "banner") {
            shot.run(bannerFrames);
            return shot.shoot(out);
        }
        shot.run(static_cast<int>(game::PanelBeforeEnd::LongestWait * 60) + 5);
        if (moment == "loot") return shot.shoot(out);
        if (moment == "leave") {
            inventory->Hide();
            shot.run(5);
            return shot.shoot(out);
        }
        ManagerUI::GetPanel<game::PanelLoot>()->GetAll();
        inventory->Hide();
        shot.run(50);
        return shot.shoot(out);
    });
}
