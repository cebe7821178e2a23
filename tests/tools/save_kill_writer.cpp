// Test helper for the kill test (tests/cli/save_kill.sh): plays nothing, only saves. It opens
// the village headless on the shipped content, loads the saved game from the data folder
// given, and then saves the whole village again and again, each time with the next number in
// every file (the player's gold, a hero's experience, a count in every slot list, a plot's
// size), printing "saved N" after each complete save, until it is killed.
//
//     save_kill_writer DATA_DIR
#include <cstdio>
#include <memory>

#include "game/core/Content.h"
#include "game/core/ItemData.h"
#include "game/heroes/Hero.h"
#include "game/player/GameData.h"
#include "game/player/Player.h"
#include "tests/support/SaveVillage.h"

using game::ItemType;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_kill_writer DATA_DIR\n");
        return 2;
    }
    const auto eng = savevillage::OpenHeadless(argv[1]);
    savevillage::Village village(4);
    game::GameData& data = savevillage::InstallAndLoad(village);
    const game::ItemData* seeds = game::Content::GetItemData(ItemType::PumpkinSeeds);
    const game::ItemData* potion = game::Content::GetItemData(ItemType::SmallHealthPotion);
    if (seeds == nullptr || potion == nullptr) return 1;
    for (int n = game::Player::Instance().Gold + 1;; ++n) {
        game::Player::Instance().Gold = n;
        game::Hero::HeroesList[0]->Experience = static_cast<float>(n % 30);  // below a level-1 hero's need
        const int count = 1 + n % 20;
        village.goods.Inventory.Set(static_cast<std::size_t>(n % 20), seeds, count);
        village.goods.Warehouse.Set(0, potion, count);
        village.goods.AlchemySlots.Set(0, seeds, 1 + n % 2);
        village.goods.CraftSlots.Set(0, seeds, 1 + n % 3);
        village.farm.grounds[0] = {ItemType::PumpkinSeeds, static_cast<float>(n % 100) / 100.0f};
        if (!data.Save()) return 1;
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}
