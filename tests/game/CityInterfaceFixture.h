// The real village scene, headless, driven by scripted pointer input: loads "City", lets
// its opening fade finish and announces a load of the save (unless a test turns it off).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/player/goods/Goods.h"
#include "game/GameSetup.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/LessonOver.h"

namespace gametest {

class CityInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Team::Instance().ActiveHero = game::HeroType::None;
        if (newGame) testing_support::StartAsANewGame(engine::DataFolder::data());
        else testing_support::StartWithTheLessonOver(engine::DataFolder::data());
        beforeStart();
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>();
        input = std::make_unique<engine::ScriptedInput>();
        eng->scenes().loadNow("City");
        // What the save component announces once the saved game is read.
        if (announceLoad) game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
        eng->frames(65);  // the scene opens with a one-second fade from black
    }
    void TearDown() override {
        input.reset();
        eng.reset();
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Audio::SetEnabled(true);  // the sound switch outlives the engine
    }

    // Runs before the village is loaded (the player record is fresh then).
    virtual void beforeStart() {}
    bool announceLoad = true;
    // The village of a new game (an empty data folder, so the lesson starts); otherwise that
    // of a game whose lesson is over.
    bool newGame = false;

    engine::GameObject* find(const std::string& path) { return eng->scenes().find("CanvasInterface/" + path); }
    bool shown(const std::string& path) {
        engine::GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string textOf(const std::string& path) {
        engine::GameObject* o = find(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : std::string("<no text at ") + path + ">";
    }
    bool tap(const std::string& path) { return input->tap("CanvasInterface/" + path); }
    // The dimming layer is shown right behind the panel at `path`.
    bool dimmedBehind(const std::string& path) { return DimmedBehind(find("BlackScreen"), find(path)); }

    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
};

}  // namespace gametest
