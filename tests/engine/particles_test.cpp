/*
 * Runs particle systems through whole engine frames and checks how many particles live, where they
 * are and how they look. Each system is set up from JSON and attached to an object, then started
 * by its own settings, by play() or by a direct emit(). The expected numbers rest on a step of
 * 1/60 s, so 30 frames are half a second. State is read only between frames, from the system's own
 * particle buffer.
 */
#include "EngineFixture.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Ownership passes to the object, so the returned reference is good only as long as the object
// keeps the component.
ParticleSystem& addSystem(GameObject& o, const char* json) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->load(Json::parse(json));  // as a scene file does: properties first, then waking
    return static_cast<ParticleSystem&>(o.addComponent(std::move(ps)));
}

TEST_F(EngineTest, BurstLivesItsLifetimeAndTheSystemStopsAfterOneCycle) {
    GameObject& o = make("Sparks");
    auto& ps = addSystem(o, R"({"playOnAwake": false, "looping": false, "duration": 1, "rate": 0,
                                "bursts": [[0, 12]], "lifetime": 0.5, "maxParticles": 32})");
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    eng().frame();
    EXPECT_EQ(ps.particleCount(), 12u);
    eng().frames(29);  // 0.5 s in all: the burst has died out
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_TRUE(ps.isPlaying());  // the cycle is not over yet
    // That makes 61 frames in all, one more than the 60 of the one-second cycle, so rounding in
    // the summed time cannot decide the result.
    eng().frames(31);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0u);
}

TEST_F(EngineTest, RateEmitsPerSecondIntoAFixedBuffer) {
    GameObject& o = make("Smoke");
    auto& ps = addSystem(o, R"({"rate": 30, "lifetime": 10, "maxParticles": 64})");
    eng().frames(60);
    // One second at 30 per second, and with a lifetime of 10 s none has died yet.
    EXPECT_EQ(ps.particleCount(), 30u);
    const Particle* before = ps.particles().data();

    // While this one runs into its cap of 16, the first system grows to about 60 particles, still
    // within its own 64.
    auto& flood = addSystem(make("Flood"), R"({"rate": 1000, "lifetime": 10, "maxParticles": 16})");
    eng().frames(60);
    EXPECT_EQ(flood.particleCount(), 16u);
    EXPECT_EQ(ps.particles().data(), before);  // the buffer was never reallocated
}

TEST_F(EngineTest, PlayAndStopReachChildSystems) {
    GameObject& root = make("Effect");
    auto& parent = addSystem(root, R"({"playOnAwake": false, "rate": 60, "lifetime": 1})");
    GameObject& childObject = make("Glow", &root);
    auto& child = addSystem(childObject, R"({"playOnAwake": false, "rate": 60, "lifetime": 1})");

    parent.play();
    EXPECT_TRUE(child.isPlaying());
    eng().frames(10);
    EXPECT_GT(child.particleCount(), 0u);

    parent.stop();
    EXPECT_FALSE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    const std::size_t left = child.particleCount();
    eng().frames(5);
    // The oldest particle is about 15 frames old here and lives for 60, so none can expire and the
    // count has to stay exactly equal.
    EXPECT_EQ(child.particleCount(), left);  // no new ones; the old ones live on

    parent.play(false);  // only the root
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
    // The first argument reaches the children, the second also removes living particles. The child
    // was not restarted, but still held those left from its first run.
    parent.stop(true, true);
    EXPECT_EQ(child.particleCount(), 0u);
}

TEST_F(EngineTest, ParticlesFallAndShrinkAndFadeOverTheirLife) {
    GameObject& o = make("Drop");
    o.transform().setPosition({1, 2, 3});
    auto& ps = addSystem(o, R"({"playOnAwake": false, "rate": 0, "speed": 0, "size": 0.4, "lifetime": 1,
                                "gravity": [0, -10, 0], "sizeOverLife": [[0, 1], [1, 0]],
                                "color": [1, 0.5, 0, 1], "colorOverLife": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]]})");
    // Emitting by hand works on a system that is not playing, and its particle is still moved and
    // aged each frame.
    ps.emit(1);
    eng().frames(30);  // half its life
    ASSERT_EQ(ps.particleCount(), 1u);
    const Particle& p = ps.particles()[0];
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4);
    // Free fall for 0.5 s gives 2 - 1.25 = 0.75. Moving in steps of 1/60 s can be off by about
    // 0.04, which the tolerance covers.
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 10 * 0.25f, 0.05f);
    // Halfway through, both curves stand at 0.5: the size is 0.4 * 0.5 and alpha 1 * 0.5, while
    // green keeps its starting 0.5.
    EXPECT_NEAR(p.size, 0.2f, 1e-3);
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3);
}

TEST_F(EngineTest, LocalSpaceParticlesMoveWithTheirEmitterAndDeactivationClears) {
    GameObject& o = make("Aura");
    auto& ps = addSystem(o, R"({"rate": 0, "speed": 0, "lifetime": 5, "space": "local", "bursts": [[0, 3]]})");
    EXPECT_TRUE(ps.isPlaying());  // plays when activated
    eng().frame();
    ASSERT_EQ(ps.particleCount(), 3u);
    o.transform().setPosition({5, 0, 0});
    eng().frame();
    EXPECT_NEAR(ps.particles()[0].position.x, 5.0f, 1e-4);

    o.setActive(false);
    EXPECT_EQ(ps.particleCount(), 0u);
    EXPECT_FALSE(ps.isPlaying());
    o.setActive(true);  // a pooled effect plays afresh
    eng().frame();
    // The first three would have lived 5 s, so a count of 3 and not 6 shows that they were cleared
    // and the burst fired again.
    EXPECT_EQ(ps.particleCount(), 3u);
}

}  // namespace
