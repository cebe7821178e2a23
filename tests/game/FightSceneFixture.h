// A real battle map, loaded headless from the shipped content, with the active hero of the
// test's choice and the waves it asks for. When the scene itself has no victory or failure
// panel yet, stand-ins registered under those names count how often each is shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Slider.h"
#include "game/player/goods/Goods.h"
#include "game/GameSetup.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/GameEventManager.h"
#include "game/core/TutorialFlags.h"
#include "game/creatures/CharacterBar.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/services/GameTables.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/Panel.h"
#include "game/world/results/PanelBeforeEnd.h"
#include "game/world/results/PanelMissionFailed.h"

namespace gametest {

// Counts its showings; stands in for a results panel that the scene does not hold yet.
template <int N>
struct CountingPanel : game::Panel {
    static inline int shown = 0;
    void Show() override {
        ++shown;
        game::Panel::ShowSilent();
    }
};
using StandInPanelBeforeEnd = CountingPanel<0>;
using StandInPanelMissionFailed = CountingPanel<1>;

class FightScene : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        if (!engine::ComponentTypes::known("PanelBeforeEnd"))
            engine::ComponentTypes::add<StandInPanelBeforeEnd>("PanelBeforeEnd");
        if (!engine::ComponentTypes::known("PanelMissionFailed"))
            engine::ComponentTypes::add<StandInPanelMissionFailed>("PanelMissionFailed");
        StandInPanelBeforeEnd::shown = 0;
        StandInPanelMissionFailed::shown = 0;
        engine::Screen::setSize(1280, 720);
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        game::GameEventManager::Reset();
        engine::Random::seed(11);
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>();
        eng->scenes().openEmpty("Test");
        game::InitGameTables();
        for (const auto& hero : game::Hero::HeroesList) {
            hero->Level = 1;
            hero->Experience = 0;
        }
    }
    void TearDown() override {
        eng.reset();
        game::Team::Instance() = game::Team{};
        game::Fight::Set({}, 0);
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        game::GameEventManager::Reset();
    }

    // The battle map `scene` with `hero` as the active hero fighting `waves`.
    void begin(const std::vector<game::Wave>& waves, int missionID, game::HeroType hero = game::HeroType::Falgrim,
               const std::string& scene = "FightMapDesert") {
        game::Team::Instance().ActiveHero = hero;
        game::Fight::Set(waves, missionID);
        eng->scenes().loadNow(scene);
        if (!game::ManagerUI::GetPanelByName("PanelBeforeEnd")) addStandInPanels();
        eng->frames(2);  // the hero is made before the first frame; the mesh is built on it
        fight = game::Fight::instance.get();
        ASSERT_NE(fight, nullptr);
        ASSERT_FALSE(fight->mHero.empty());
        hero_ = fight->mHero.front().get();
    }

    game::HeroFight& hero() { return *hero_; }
    // The living enemies, in spawning order.
    std::vector<game::Enemy*> enemies() const {
        std::vector<game::Enemy*> out;
        for (const auto& h : fight->mEnemies)
            if (game::Enemy* e = h.get()) out.push_back(e);
        return out;
    }
    // The hero strikes `enemy` down.
    void kill(game::Enemy& enemy) { enemy.SetDamage(100000, hero(), false); }
    void killAll() {
        for (game::Enemy* e : enemies()) kill(*e);
    }
    void seconds(float s) { eng->frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static float health(const game::Character& c) { return c.mCharacterBar.get()->mHealth.get()->value(); }
    static int victoryShown() { return shownCount("PanelBeforeEnd"); }
    static int failureShown() { return shownCount("PanelMissionFailed"); }

    std::unique_ptr<engine::Engine> eng;
    game::Fight* fight = nullptr;

private:
    static int shownCount(const char* name) {
        game::Panel* panel = game::ManagerUI::GetPanelByName(name);
        if (auto* p = dynamic_cast<StandInPanelBeforeEnd*>(panel)) return p->shown;
        if (auto* p = dynamic_cast<StandInPanelMissionFailed*>(panel)) return p->shown;
        // The banner hands over to the loot and hides; it still counts as shown.
        if (auto* p = dynamic_cast<game::PanelBeforeEnd*>(panel)) return p->WasShown() ? 1 : 0;
        if (auto* p = dynamic_cast<game::PanelMissionFailed*>(panel)) return p->WasShown() ? 1 : 0;
        return panel && panel->IsShown() ? 1 : 0;
    }
    // Under the scene's own interface root, registered beside its panels (a second root
    // would take the fight screen's panels out of the registry).
    void addStandInPanels() {
        engine::GameObject* canvas = eng->scenes().find("CanvasInterface");
        for (const char* name : {"PanelBeforeEnd", "PanelMissionFailed"}) {
            engine::GameObject& o = engine::Templates::fromDescription(
                engine::Json::parse(std::string(R"({"name": ")") + name + R"(", "active": false, "components": [{"type": ")" +
                                    name + R"("}]})"),
                canvas);
            game::ManagerUI::mPanels.emplace_back(o.getComponent<game::Panel>());
        }
    }
    game::HeroFight* hero_ = nullptr;
};

}  // namespace gametest
