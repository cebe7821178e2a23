#include <cmath>

#include "ContentFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/engine/LogCapture.h"

using namespace engine;
using enginetest::ContentTest;

namespace {

// Rotation of a part about its local x axis, in degrees (-180..180).
float pitchOf(GameObject& part) {
    float x = part.transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

class AnimatorTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        write("Animations/Test/Idle", R"({"length": 1, "loop": true,
            "tracks": [{"part": "ArmR", "rotation": [[0, 0, 0, 0], [1, 0, 0, 0]]}]})");
        write("Animations/Test/Run", R"({"length": 0.5, "loop": true,
            "tracks": [{"part": "ArmR", "rotation": [[0, 60, 0, 0], [0.5, 60, 0, 0]]},
                       {"part": "Hips", "position": [[0, 0, 0.5, 0], [0.5, 0, 0.5, 0]]},
                       {"part": "Tail", "rotation": [[0, 0, 90, 0]]}]})");
        write("Animations/Test/Stun", R"({"length": 1, "loop": false, "tracks": []})");
        write("Animators/Test", R"({
            "parameters": {"Path": "bool", "Stun": "trigger"},
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "Test/Idle", "behaviours": ["CountEnter"]},
                       {"name": "Run", "clip": "Test/Run"},
                       {"name": "Stun", "clip": "Test/Stun"},
                       {"name": "Die", "length": 2}],
            "transitions": [{"from": "Idle", "to": "Run", "when": ["Path"], "duration": 0.1},
                            {"from": "Run", "to": "Idle", "when": ["!Path"], "duration": 0.1},
                            {"from": "Any", "to": "Stun", "when": ["Stun"], "duration": 0},
                            {"from": "Stun", "to": "Idle", "exitTime": 1, "duration": 0}]})");
        model_ = &make("Warrior");
        GameObject& m = make("Model", model_);
        hips_ = &make("Hips", &m);
        hips_->transform().setLocalPosition({0, 1, 0});
        GameObject& torso = make("Torso", hips_);
        arm_ = &make("ArmR", &torso);
        auto a = std::make_unique<Animator>();
        a->load(Json::parse(R"({"controller": "Test"})"));
        animator_ = static_cast<Animator*>(&model_->addComponent(std::move(a)));
    }

    GameObject* model_ = nullptr;
    GameObject* hips_ = nullptr;
    GameObject* arm_ = nullptr;
    Animator* animator_ = nullptr;
};

struct CountEnter : StateMachineBehaviour {
    static inline int enters = 0;
    void onStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
};

TEST_F(AnimatorTest, ParametersAndTriggersDriveTransitions) {
    StateBehaviourTypes::add<CountEnter>("CountEnter");
    CountEnter::enters = 0;
    animator_->setController(AnimationAssets::get().controller("Test"));  // now with the behaviour known
    EXPECT_EQ(animator_->currentStateName(), "Idle");
    EXPECT_EQ(CountEnter::enters, 1);

    animator_->setBool("Path", true);
    eng().frames(7);  // the 0.1 s blend takes 6 frames, counted from the one that starts it
    EXPECT_EQ(animator_->currentStateName(), "Run");
    EXPECT_NEAR(hips_->transform().localPosition().y, 1.5f, 1e-4);  // offset on top of the rest pose

    // A trigger fires its transition once and is used up.
    animator_->setTrigger("Stun");
    eng().frame();
    EXPECT_EQ(animator_->currentStateName(), "Stun");
    eng().frames(59);
    EXPECT_EQ(animator_->currentStateName(), "Stun");
    EXPECT_NEAR(animator_->currentStateInfo().normalizedTime, 59.0f / 60.0f, 1e-3);
    eng().frame();  // the clip's end: back to Idle, and the trigger does not fire again
    EXPECT_EQ(animator_->currentStateName(), "Idle");
    EXPECT_EQ(CountEnter::enters, 2);
    animator_->setBool("Path", false);
    eng().frames(3);
    EXPECT_EQ(animator_->currentStateName(), "Idle");

    // Unknown names are ignored.
    animator_->setBool("Flying", true);
    animator_->play("Swim");
    EXPECT_EQ(animator_->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, CrossFadeTakesItsFixedTimeToTheFrameAndBlendsThePose) {
    animator_->setBool("Path", true);  // keeps Run from leaving again
    animator_->crossFadeInFixedTime("Run", 0.2f);
    EXPECT_TRUE(animator_->isInTransition());
    eng().frames(6);  // half way
    EXPECT_EQ(animator_->currentStateName(), "Idle");
    EXPECT_EQ(animator_->nextStateInfo().name, "Run");
    EXPECT_NEAR(pitchOf(*arm_), 30.0f, 0.5f);
    eng().frames(5);  // 11 frames: not yet
    EXPECT_EQ(animator_->currentStateName(), "Idle");
    eng().frame();  // 12 frames = 0.2 s
    EXPECT_EQ(animator_->currentStateName(), "Run");
    EXPECT_FALSE(animator_->isInTransition());
    EXPECT_NEAR(pitchOf(*arm_), 60.0f, 0.01f);
    // The run state started with the blend: 12 frames into its 0.5 s loop.
    EXPECT_NEAR(animator_->currentStateInfo().normalizedTime, 0.4f, 1e-3);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndRebindReturnsToTheDefaultState) {
    animator_->play("Die");
    animator_->speed = 2;
    eng().frames(30);
    EXPECT_NEAR(animator_->currentStateInfo().normalizedTime, 0.5f, 1e-3);  // 1 s of a 2 s state
    animator_->speed = 0;
    eng().frames(30);
    EXPECT_NEAR(animator_->currentStateInfo().normalizedTime, 0.5f, 1e-3);

    animator_->speed = 1;
    animator_->setBool("Path", true);
    animator_->play("Run");
    eng().frame();
    EXPECT_NE(pitchOf(*arm_), 0.0f);
    animator_->rebind();
    EXPECT_EQ(animator_->currentStateName(), "Idle");
    EXPECT_FALSE(animator_->getBool("Path"));
    EXPECT_NEAR(pitchOf(*arm_), 0.0f, 1e-3);

    // A pooled model comes back from its default state.
    animator_->play("Die");
    model_->setActive(false);
    model_->setActive(true);
    EXPECT_EQ(animator_->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LegacyPlayerCrossFadesAndLetsAPlayingClipGoOn) {
    auto& legacy = *static_cast<Animation*>(&model_->addComponent([] {
        auto a = std::make_unique<Animation>();
        a->load(Json::parse(R"({"clips": {"Idle": "Test/Idle", "Path": "Test/Run", "Hit": "Test/Stun"},
                                "default": "Idle"})"));
        return a;
    }()));
    model_->getComponent<Animator>()->setEnabled(false);
    EXPECT_TRUE(legacy.isPlaying("Idle"));
    legacy.crossFade("Path", 0.1f);
    eng().frames(3);
    EXPECT_NEAR(pitchOf(*arm_), 30.0f, 0.5f);
    eng().frames(3);
    EXPECT_NEAR(pitchOf(*arm_), 60.0f, 0.01f);
    const float t = legacy.time();
    legacy.crossFade("Path", 0.1f);  // every frame while walking: no restart
    EXPECT_FLOAT_EQ(legacy.time(), t);

    legacy.play("Hit");  // not looping: stops at its end
    eng().frames(61);
    EXPECT_FALSE(legacy.isPlaying());
    EXPECT_FALSE(legacy.crossFade("Swim", 0.1f));
}

}  // namespace

namespace {

// The shipped creature controllers load without a complaint, every state has its clip,
// and a stunned creature comes back to Idle once the stun has played.
TEST(ShippedAnimations, ControllersAndClipsLoadCleanly) {
    engine::registerEngineComponents();
    Engine e;
    e.scenes().openEmpty("Test");
    testing_support::LogCapture log;
    for (const char* name : {"Humanoid", "Villager"}) {
        auto c = AnimationAssets::get().controller(name);
        ASSERT_TRUE(c) << name;
        for (const auto& s : c->states) EXPECT_TRUE(s.clip) << name << " " << s.name;
    }
    GameObject& hero = GameObject::create("Hero");
    GameObject& model = GameObject::create("Model", &hero);
    GameObject::create("Torso", &GameObject::create("Hips", &model));
    auto& a = hero.addComponent<Animator>();
    a.setController(AnimationAssets::get().controller("Humanoid"));
    a.setTrigger("Stun");
    e.frames(4);  // a 0.05 s blend
    EXPECT_EQ(a.currentStateName(), "Stun");
    e.frames(static_cast<int>(std::lround(1.2 * 60)) + 12);
    EXPECT_EQ(a.currentStateName(), "Idle");
    const int problems = static_cast<int>(log.lines.size()) - log.count(LogLevel::Info);
    EXPECT_EQ(problems, 0);
}

}  // namespace
