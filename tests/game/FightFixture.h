// A small battle ground for creature tests: a flat ground with its navigation mesh, the
// scene's pool, a fight roster, an enemy generator with spawn places, and a stand-in hero
// (a creature that may carry a hero record and takes targets).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/ui/Slider.h"
#include "game/player/goods/Goods.h"
#include "game/GameSetup.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyGenerator.h"
#include "game/combat/FightRoster.h"
#include "game/core/GameEventManager.h"
#include "game/core/HeroData.h"
#include "game/core/ISkill.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/PoolManager.h"
#include "game/heroes/Hero.h"
#include "game/services/Audio.h"
#include "tests/game/GameTestSupport.h"

namespace gametest {

// Stands in for the hero in a fight: takes targets, and answers its hero record if given.
struct TestFighter : game::Character {
    const game::Hero* hero = nullptr;
    engine::Routine NormalMeleeAttack() override { co_return; }
    engine::Routine NormalCasterAttack() override { co_return; }
    void SetTarget(Character* target) override { Target = engine::Handle<Character>(target); }
    const game::Hero* FightHero() const override { return hero; }
    int stuns = 0;  // stunning hits taken
    void StunFrom(Character&) override { ++stuns; }

    // Full health of `health`.
    void prepare(float health) {
        engine::ui::Slider& gauge = *mCharacterBar.get()->mHealth.get();
        gauge.setMaxValue(health);
        gauge.setValue(health);
    }
    float health() const { return mCharacterBar.get()->mHealth.get()->value(); }

protected:
    void awake() override {
        Character::awake();
        NavigationAgent = engine::Handle<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    }
};

// A skill whose use runs until it is stopped; it counts its resets.
struct HoldingSkill : game::ISkill {
    game::SkillData row;
    engine::Handle<game::Character> owner;
    int resets = 0;
    HoldingSkill() { row.CanStop = true; }
    int Level() const override { return 0; }
    void SetLevel(int) override {}
    float Cooldown() const override { return 0; }
    void SetCooldown(float) override {}
    engine::Handle<game::Character> Owner() const override { return owner; }
    void SetOwner(engine::Handle<game::Character> o) override { owner = o; }
    game::SkillState State() const override { return game::SkillState::WarriorHit; }
    const game::SkillData& data() override { return row; }
    engine::Routine GetCooldownRoutine() override { co_return; }
    engine::Routine Use() override { return hold(); }
    void ResetValues() override { ++resets; }
    engine::Routine hold() {
        for (;;) co_await engine::NextFrame();
    }
};

// The fight's roster, answering the enemies' graphs with the stand-in hero while it lives.
struct TestRoster : game::FightRoster {
    engine::Handle<game::Character> hero;
    game::Character* RandomHero() override {
        game::Character* c = hero.get();
        return c && c->IsAlive() ? c : nullptr;
    }
};

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        engine::ComponentTypes::add<TestFighter>("TestFighter");
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        game::GameEventManager::Reset();
        engine::Random::seed(7);
        // The shipped content, with the test's own files (graphs) in front of it.
        engine::EngineConfig config;
        config.resourceRoots = {extra.root()};
        for (const auto& root : engine::Resources::defaultRoots()) config.resourceRoots.push_back(root);
        game::Goods::Instance().Reset();  // the goods of the test before are gone
        eng = std::make_unique<engine::Engine>(config);
        eng->scenes().openEmpty("FightMapDesert");
        game::SkillData::Init();  // before the heroes, whose rows point into it
        game::HeroData::Init();
        game::Audio::Create();
        game::Language::Set(game::Language::Type::EN);
        engine::GameObject& ground = engine::GameObject::create("Ground");
        auto& source = ground.addComponent<engine::NavMeshSource>();
        source.center = {0, -0.1f, 0};
        source.size = {40, 0.2f, 40};
        engine::GameObject::create("Navigation").addComponent<engine::NavMeshSurface>();
        engine::GameObject::create("Pool");
        engine::GameObject::create("PoolManager").addComponent<game::PoolManager>();
        roster = &engine::GameObject::create("Fight").addComponent<TestRoster>();
        engine::GameObject& spawner = engine::GameObject::create("EnemyGenerator");
        spawner.transform().setPosition({0, 0, 15});
        for (int i = 0; i < places; ++i) {
            engine::GameObject& place = engine::GameObject::create("Place" + std::to_string(i), &spawner);
            place.transform().setPosition({-9.0f + 6.0f * static_cast<float>(i), 0, 12});
        }
        generator = &spawner.addComponent<game::EnemyGenerator>();
        eng->frame();
    }
    void TearDown() override {
        eng.reset();
        game::TutorialFlags::Instance() = game::TutorialFlags{};
        game::GameEventManager::Reset();
    }

    // A fresh ground, fight and generator.
    void restart() {
        TearDown();
        heroes.clear();
        SetUp();
    }
    // A stand-in hero of `type` (None: no hero record) at `at` with `health`.
    TestFighter& fighter(game::HeroType type, engine::Vec3 at, float health = 100) {
        engine::GameObject& o = engine::Templates::fromDescription(engine::Json::parse(R"({"name": "Hero",
            "components": [{"type": "NavMeshAgent", "radius": 0.4}, {"type": "TestFighter"}],
            "children": [{"template": "UI/CharacterCanvas"},
                         {"name": "Selection", "children": [{"name": "Ring"}]}]})"));
        if (type != game::HeroType::None) heroes.push_back(std::make_unique<game::Hero>(*game::HeroData::Get(type), true));
        TestFighter& f = *o.getComponent<TestFighter>();
        if (type != game::HeroType::None) f.hero = heroes.back().get();
        o.transform().setPosition(at);
        eng->frame();
        f.prepare(health);
        return f;
    }
    // An enemy of `kind` from the generator, at `level`.
    game::Enemy& enemy(game::EnemyType kind, int level = 0) {
        game::Enemy* e = generator->SpawnEnemy(kind, level);
        EXPECT_NE(e, nullptr);
        eng->frame();
        return *e;
    }
    static float health(const game::Character& c) { return c.mCharacterBar.get()->mHealth.get()->value(); }
    static float maxHealth(const game::Character& c) { return c.mCharacterBar.get()->mHealth.get()->maxValue(); }
    int sounds(const std::string& clip) {
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        return b ? b->count("Audio/" + clip) : 0;
    }
    void seconds(float s) { eng->frames(static_cast<int>(s * 60.0f + 0.5f)); }

    TempContent extra;
    int places = 3;
    std::unique_ptr<engine::Engine> eng;
    std::vector<std::unique_ptr<game::Hero>> heroes;
    TestRoster* roster = nullptr;
    game::EnemyGenerator* generator = nullptr;
};

}  // namespace gametest
