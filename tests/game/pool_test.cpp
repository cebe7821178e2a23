// The scene's object pool: idle objects matched by name, the two ways of taking an object
// and how a new copy is switched on in each, giving objects back, and AutoDestroy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/GameSetup.h"
#include "game/creatures/AutoDestroy.h"
#include "game/creatures/PoolManager.h"

using namespace engine;
using game::PoolManager;

namespace {

// Remembers where its object stood each time it was switched on or off.
struct WhereEnabled : Component {
    Vec3 at{-99, -99, -99};
    std::vector<std::string> events;
    void onEnable() override {
        at = transform().position();
        events.push_back("on at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.z)));
    }
    void onDisable() override { events.push_back("off"); }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        ComponentTypes::add<WhereEnabled>("WhereEnabled");
        engine_ = std::make_unique<Engine>();
        engine_->scenes().openEmpty("FightMapDesert");
        pool_ = &GameObject::create("Pool");
    }
    void TearDown() override { engine_.reset(); }
    PoolManager& startPool() { return GameObject::create("Manager").addComponent<PoolManager>(); }

    const Json goblin_ = Json::parse(R"({"name": "Goblin", "scale": [1.5, 1.5, 1.5],
                                         "components": [{"type": "WhereEnabled"}],
                                         "children": [{"name": "Model"}]})");
    std::unique_ptr<Engine> engine_;
    GameObject* pool_ = nullptr;
};

TEST_F(PoolTest, AnIdleObjectServesOneRequestAndANewCopyTheNext) {
    GameObject& idle = GameObject::create("Goblin", pool_);
    idle.setActive(false);
    GameObject& other = GameObject::create("Spider", pool_);
    other.setActive(false);
    PoolManager& pool = startPool();
    ASSERT_EQ(pool.mPool.size(), 2u);  // what "Pool" held when the pool started

    GameObject* first = PoolManager::Create(&goblin_, {1, 0, 2}, nullptr);
    GameObject* second = PoolManager::Create(&goblin_, {3, 0, 4}, nullptr);
    EXPECT_EQ(first, &idle);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &idle);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(second->activeInHierarchy());
    EXPECT_EQ(second->name(), "Goblin");
    EXPECT_NE(second->find("Model"), nullptr);
    ASSERT_EQ(pool.mPool.size(), 1u);
    EXPECT_EQ(pool.mPool[0].get(), &other);
    // The short form puts objects at scale 1 without rotation, whatever the template says.
    EXPECT_EQ(second->transform().localScale(), Vec3::one());
    EXPECT_EQ(second->transform().position(), (Vec3{3, 0, 4}));
}

// The short form leaves a new copy as it was made (switched on where the template puts
// it); the long form switches it off, places it and switches it on again.
TEST_F(PoolTest, ANewCopyIsSwitchedOnInTheOrderOfTheFormThatAskedForIt) {
    startPool();
    const Json placed = Json::parse(R"({"name": "Goblin", "position": [7, 0, 7], "components": [{"type": "WhereEnabled"}]})");
    GameObject* shortForm = PoolManager::Create(&placed, {1, 0, 2}, nullptr);
    GameObject* longForm = PoolManager::Create(&placed, {4, 0, 5}, Vec3::one(), {}, nullptr, "Goblin");
    EXPECT_EQ(shortForm->getComponent<WhereEnabled>()->events, (std::vector<std::string>{"on at 7,7"}));
    EXPECT_EQ(shortForm->transform().position(), (Vec3{1, 0, 2}));
    EXPECT_EQ(longForm->getComponent<WhereEnabled>()->events, (std::vector<std::string>{"on at 7,7", "off", "on at 4,5"}));
}

TEST_F(PoolTest, AReturnedObjectComesBackWithItsNewPlaceScaleRotationAndName) {
    startPool();
    GameObject& holder = GameObject::create("TeamHolder");
    holder.transform().setPosition({10, 0, 0});
    GameObject* made = PoolManager::Create(&goblin_, {0, 0, 0}, nullptr);
    ASSERT_NE(made, nullptr);
    Handle<GameObject> first(made);
    PoolManager::Destroy(made);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->parent(), pool_);
    PoolManager::Destroy(made);  // given back twice: still one idle entry
    ASSERT_EQ(PoolManager::instance->mPool.size(), 1u);

    GameObject* back = PoolManager::Create(&goblin_, {1, 2, 3}, {0.3f, 0.3f, 0.3f}, {0, 90, 0}, &holder, "Goblin");
    EXPECT_EQ(back, first.get());
    EXPECT_TRUE(back->activeInHierarchy());
    EXPECT_EQ(back->parent(), &holder);
    EXPECT_EQ(back->transform().localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(back->transform().position(), (Vec3{11, 2, 3}));
    EXPECT_EQ(back->transform().localScale(), (Vec3{0.3f, 0.3f, 0.3f}));
    EXPECT_NEAR(back->transform().localEulerAngles().y, 90.0f, 1e-3);
    EXPECT_EQ(back->name(), "Goblin");
    EXPECT_EQ(back->getComponent<WhereEnabled>()->at, (Vec3{11, 2, 3}));
    EXPECT_TRUE(PoolManager::instance->mPool.empty());

    // Another name: the next request for the template makes a new one.
    GameObject* renamed = PoolManager::Create(&goblin_, {}, Vec3::one(), {}, nullptr, "Boss");
    PoolManager::Destroy(renamed);
    EXPECT_NE(PoolManager::Create(&goblin_, {}, nullptr), renamed);
}

// Copies made ready ahead wait like used ones given back (woken, then switched off under
// "Pool"), serve the next requests, and are never made twice over.
TEST_F(PoolTest, ReservedCopiesWaitIdleAndServeTheNextRequests) {
    PoolManager& pool = startPool();
    PoolManager::Reserve(&goblin_, 3);
    PoolManager::Reserve(&goblin_, 2);  // already enough
    ASSERT_EQ(pool.mPool.size(), 3u);
    std::vector<GameObject*> ready;
    for (const auto& h : pool.mPool) {
        GameObject* o = h.get();
        ready.push_back(o);
        EXPECT_EQ(o->parent(), pool_);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(o->name(), "Goblin");
        EXPECT_EQ(o->getComponent<WhereEnabled>()->events, (std::vector<std::string>{"on at 0,0", "off"}));
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* taken = PoolManager::Create(&goblin_, {2, 0, 1}, Vec3::one(), {}, nullptr, "Goblin");
        EXPECT_EQ(taken, ready[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(taken->activeInHierarchy());
        EXPECT_EQ(taken->getComponent<WhereEnabled>()->at, (Vec3{2, 0, 1}));
    }
    EXPECT_EQ(pool.Made("Goblin"), 3);
    // All three in use: a reserve of three makes none, a fourth request a new copy.
    PoolManager::Reserve(&goblin_, 3);
    EXPECT_TRUE(pool.mPool.empty());
    GameObject* fourth = PoolManager::Create(&goblin_, {}, nullptr);
    EXPECT_EQ(std::count(ready.begin(), ready.end(), fourth), 0);
    EXPECT_EQ(pool.Made("Goblin"), 4);
    PoolManager::Reserve(&goblin_, 6);
    EXPECT_EQ(pool.mPool.size(), 2u);
    EXPECT_EQ(pool.Made("Spider"), 0);
}

TEST_F(PoolTest, AutoDestroyGivesItsObjectBackASecondAfterEachActivation) {
    startPool();
    const Json effect = Json::parse(R"({"name": "ThrowEffect", "components": [{"type": "AutoDestroy"}]})");
    GameObject* fx = PoolManager::Create(&effect, {0, 0.5f, 0}, nullptr);
    ASSERT_NE(fx, nullptr);
    // Given back on the first frame that ends more than a second after the activation.
    int returnedOnFrame = 0;
    for (int frame = 1; frame <= 70 && !returnedOnFrame; ++frame) {
        engine_->frame();
        if (!fx->activeSelf()) returnedOnFrame = frame;
    }
    EXPECT_EQ(returnedOnFrame, 61);
    EXPECT_EQ(fx->parent(), pool_);
    // Reused: its second begins again.
    EXPECT_EQ(PoolManager::Create(&effect, {}, nullptr), fx);
    EXPECT_LT(fx->getComponent<game::AutoDestroy>()->mTime, 0.001f);
    engine_->frames(30);
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(PoolTest, WithoutATemplateOrAPoolNothingIsMade) {
    EXPECT_EQ(PoolManager::Create(nullptr, {}, nullptr), nullptr);
    EXPECT_EQ(PoolManager::Create(&goblin_, {}, nullptr), nullptr);  // no PoolManager yet
}

TEST_F(PoolTest, AnIdleObjectDestroyedBehindThePoolsBackIsNeverHandedOut) {
    startPool();
    GameObject* a = PoolManager::Create(&goblin_, {}, nullptr);
    GameObject* b = PoolManager::Create(&goblin_, {}, nullptr);
    PoolManager::Destroy(a);
    PoolManager::Destroy(b);
    GameObject::destroy(a);
    engine_->frame();  // destruction happens at the end of the frame
    EXPECT_EQ(PoolManager::Create(&goblin_, {}, nullptr), b);
    GameObject* fresh = PoolManager::Create(&goblin_, {}, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
    EXPECT_TRUE(PoolManager::instance->mPool.empty());
}

}  // namespace
