// Which particles a camera's render queue hands to the drawing back end: the live ones of
// playing systems it can see, blended ones from the back to the front, glowing ones apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "EngineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Camera.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

ParticleSystem& addSystem(GameObject& o, const char* json) {
    auto ps = std::make_unique<ParticleSystem>();
    ps->load(Json::parse(json));
    return static_cast<ParticleSystem&>(o.addComponent(std::move(ps)));
}

// A steady cloud of particles round a point that hardly moves.
const char* kCloud = R"({"rate": 60, "lifetime": 5, "speed": 0, "size": 0.5,
                         "shape": {"type": "box", "size": [4, 4, 4]}, "maxParticles": 50})";

bool queued(const RenderQueue& q, const ParticleSystem& ps) {
    const auto list = q.particleSystems();
    return std::find(list.begin(), list.end(), &ps) != list.end();
}

TEST_F(EngineTest, RenderQueueGathersTheParticlesOfPlayingSystemsInView) {
    GameObject& eye = make("Camera");
    eye.transform().setPosition({0, 5, -5});
    eye.transform().setEulerAngles({45, 0, 0});
    Camera& cam = eye.addComponent<Camera>();
    cam.nearClip = -20;

    GameObject& smokeObj = make("Smoke");
    ParticleSystem& smoke = addSystem(smokeObj, kCloud);
    GameObject& fireObj = make("Fire");
    fireObj.transform().setPosition({1, 0, 1});
    ParticleSystem& fire = addSystem(fireObj, R"({"rate": 30, "lifetime": 5, "speed": 0, "blend": "additive"})");
    GameObject& stoppedObj = make("Stopped");
    ParticleSystem& stopped = addSystem(stoppedObj, kCloud);
    GameObject& hiddenObj = make("Hidden");
    ParticleSystem& hidden = addSystem(hiddenObj, kCloud);
    GameObject& farObj = make("FarAway");
    farObj.transform().setPosition({300, 0, 0});
    ParticleSystem& far = addSystem(farObj, kCloud);
    GameObject& idleObj = make("Idle");
    ParticleSystem& idle = addSystem(idleObj, R"({"playOnAwake": false})");

    eng().frames(30);
    stopped.stop(true, true);
    hiddenObj.setActive(false);
    ASSERT_GT(smoke.particleCount(), 10u);
    ASSERT_GT(fire.particleCount(), 5u);

    RenderQueue q;
    q.build(cam, 16.0f / 9.0f);
    EXPECT_TRUE(queued(q, smoke));
    EXPECT_TRUE(queued(q, fire));
    EXPECT_FALSE(queued(q, stopped));
    EXPECT_FALSE(queued(q, hidden));
    EXPECT_FALSE(queued(q, far));
    EXPECT_FALSE(queued(q, idle));
    EXPECT_EQ(q.culledCount(), 1u);

    EXPECT_EQ(q.blendedSprites().size(), smoke.particleCount());
    EXPECT_EQ(q.glowSprites().size(), fire.particleCount());
    for (std::size_t i = 1; i < q.blendedSprites().size(); ++i)
        EXPECT_GE(q.blendedSprites()[i - 1].depth, q.blendedSprites()[i].depth) << "sprite " << i << " is out of order";
    // Depth is the distance along the camera's view.
    const SpriteDraw& s = q.blendedSprites().front();
    EXPECT_NEAR(s.depth, dot(s.position - eye.transform().position(), eye.transform().forward()), 1e-4f);
    EXPECT_FLOAT_EQ(s.size, 0.5f);

    // Sprites span the camera's own axes: right is world +x for this camera.
    EXPECT_NEAR(q.cameraRight().x, 1.0f, 1e-5f);
    EXPECT_NEAR(dot(q.cameraUp(), eye.transform().up()), 1.0f, 1e-5f);

    // A stopped system still shows the particles it has left; the queue empties once the
    // systems are gone.
    smoke.stop();
    q.build(cam, 16.0f / 9.0f);
    EXPECT_TRUE(queued(q, smoke));
    GameObject::destroy(&smokeObj);
    GameObject::destroy(&fireObj);
    eng().frame();
    q.build(cam, 16.0f / 9.0f);
    EXPECT_TRUE(q.particleSystems().empty());
    EXPECT_TRUE(q.blendedSprites().empty());
    EXPECT_TRUE(q.glowSprites().empty());
}

}  // namespace
