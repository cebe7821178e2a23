// A stand-in village for programs that only save and load: farm plots held in a plain vector
// beside the player's goods, and the headless start-up that opens the shipped content on a
// given data folder. The save benchmark and the kill test's writer share it; the save tests
// use its plots.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/Content.h"
#include "game/core/HeroData.h"
#include "game/core/ItemData.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "game/heroes/Hero.h"
#include "game/player/FarmRecord.h"
#include "game/core/TutorialFlags.h"
#include "game/player/GameData.h"
#include "game/player/SaveFile.h"
#include "game/player/SaveFiles.h"
#include "game/player/goods/Goods.h"

namespace savevillage {

class Plots : public engine::Object, public game::FarmOwner {
public:
    explicit Plots(std::size_t n) : grounds(n) {}
    std::size_t PlotCount() const override { return grounds.size(); }
    void PrepareToSave(game::FarmRecord& record) override { record.SerializableFarmGround = grounds; }
    void SetLoadedFarmGrounds(const std::vector<game::SerializableFarmGround>& loaded) override {
        for (std::size_t i = 0; i < loaded.size() && i < grounds.size(); ++i) grounds[i] = loaded[i];
    }
    std::vector<game::SerializableFarmGround> grounds;
};

// The farm of `plots` plots; the goods are the player's own lists.
struct Village {
    explicit Village(std::size_t plots) : farm(plots) {}
    game::Goods& goods = game::Goods::Instance();
    Plots farm;
};

// A headless engine with an empty village scene and the shipped content read, saving into
// `dataFolder`. The log stays off standard error.
inline std::unique_ptr<engine::Engine> OpenHeadless(const std::filesystem::path& dataFolder) {
    engine::Log::setEchoToStderr(false);
    engine::DataFolder::setData(dataFolder);
    engine::EngineConfig config;
    config.headless = true;
    auto eng = std::make_unique<engine::Engine>(config);
    eng->scenes().openEmpty("City");
    game::Content::Init();
    game::SkillData::Init();
    game::HeroData::Init();
    game::Skills::Init();
    game::Hero::Init();
    return eng;
}

// Registers the village's farm and returns the game data, loaded from the folder. An empty
// folder becomes a game whose lesson is over, so that every save writes the whole village.
inline game::GameData& InstallAndLoad(Village& village) {
    if (game::NoSaveFileInDataFolder()) {
        game::TutorialFlags over;
        over.IsActive = false;
        game::SerializeToJson(over, game::SaveFilePath(game::GameData::TutorialOutputPath));
    }
    game::FarmOwner::Register(engine::Handle<engine::Object>(&village.farm));
    game::GameData& data = engine::GameObject::create("GameData").addComponent<game::GameData>();
    data.Load();
    return data;
}

}  // namespace savevillage
