// The drawing side that needs no graphics API: building-block meshes, materials, mesh
// renderers from content, and what a camera's render queue holds.
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"

using namespace engine;

namespace {

// Sum of the triangles' area vectors: zero for a closed surface.
Vec3 areaSum(const Mesh& m) {
    // The vertices come in threes with no index list, and each cross product points along its
    // triangle's normal with twice its area. On a closed surface these cancel out, so a hole or a
    // triangle wound the wrong way leaves a remainder. Writing i + 2 < size keeps an empty mesh
    // from wrapping below zero.
    Vec3 s{};
    const auto& v = m.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) s += cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
    return s;
}

struct ShapeCase {
    const char* description;
    std::size_t triangles;
};

TEST(MeshShapes, ClosedConvexShapesFaceOutwardsWithMatchingNormals) {
    // The counts follow from the shapes: six segments give 6 * 2 side triangles and 6 for each
    // cap, 24 in all; the cone has 7 on its side and 7 in its base; the sphere has single
    // triangles at the poles and pairs in its three middle bands.
    const ShapeCase cases[] = {
        {R"("box")", 12},
        {R"({"shape":"cylinder","radius":0.5,"height":2,"segments":6})", 24},
        {R"({"shape":"cylinder","radius":1,"radiusTop":0.4,"height":1,"segments":8})", 32},
        {R"({"shape":"cone","radius":1,"height":2,"segments":7})", 14},
        {R"({"shape":"sphere","radius":1,"segments":8,"rings":5})", 8 * 2 + 8 * 3 * 2},
        {R"({"shape":"extrusion","points":[[-1,0],[1,0],[0,1]],"depth":2})", 2 + 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        auto mesh = MeshLibrary::get(Json::parse(c.description));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->triangleCount(), c.triangles);
        const Vec3 centre = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
        const auto& v = mesh->vertices();
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vec3 n = cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).normalized();
            // The normal worked out from the winding must agree with the stored one.
            EXPECT_NEAR(dot(n, v[i].normal), 1.0f, 1e-4f);
            const Vec3 mid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
            // Comparing with the centre of the bounds works because these shapes are convex and
            // hold that point inside. The concave outline in the next test could not be checked
            // this way.
            EXPECT_GT(dot(v[i].normal, mid - centre), 0.0f) << "triangle " << i / 3 << " faces inwards";
        }
        EXPECT_LT(areaSum(*mesh).length(), 1e-3f);
    }
}

TEST(MeshShapes, ConcaveOutlineIsExtrudedIntoAClosedSolidWithTheRightArea) {
    // An L: area 3 (three unit squares), given clockwise to show the order does not matter.
    const std::vector<Vec2> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Mesh m = shapes::extrusion(l, 0.5f);
    // Adds up just the cap facing +z; the walls have normals across z and drop out. The sum is 3
    // however the outline is cut into triangles, while a cut that covered the notch or overlapped
    // itself would give more.
    float capArea = 0;
    const auto& v = m.vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        if (v[i].normal.z > 0.99f) capArea += cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).length() * 0.5f;
    EXPECT_NEAR(capArea, 3.0f, 1e-4f);
    EXPECT_LT(areaSum(m).length(), 1e-3f);
    // The extrusion is centred on z = 0, so a depth of 0.5 reaches from -0.25 to 0.25.
    EXPECT_NEAR(m.boundsMin().z, -0.25f, 1e-6f);
}

TEST(MeshShapes, LibrarySharesEqualDescriptionsAndRejectsUnknownShapes) {
    auto a = MeshLibrary::get(Json::parse(R"({"shape":"box","size":[1,2,3]})"));
    auto b = MeshLibrary::get(Json::parse(R"({"shape":"box","size":[1,2,3]})"));
    auto c = MeshLibrary::get(Json::parse(R"({"shape":"box","size":[1,2,3],"offset":[0,1,0]})"));
    EXPECT_EQ(a, b);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(a, c);
    // A height of 2 spans -1 to 1, and the offset of 1 lifts it to 0 to 2.
    EXPECT_NEAR(c->boundsMin().y, 0.0f, 1e-6f);
    EXPECT_NEAR(c->boundsMax().y, 2.0f, 1e-6f);
    // The failure is expected, so its message is kept out of the test output. The echo must be
    // turned on again for the tests that follow.
    Log::setEchoToStderr(false);
    EXPECT_EQ(MeshLibrary::get(Json::parse(R"("teapot")")), nullptr);
    Log::setEchoToStderr(true);
}

// An engine whose resources come from a temporary folder, with a few materials in it.
class RenderSceneTest : public enginetest::ContentTest {
protected:
    // The materials are written before the base SetUp, so they are in place when it runs. Broken
    // stops in the middle of its object on purpose, and the screen's 1280 by 720 matches the 16:9
    // passed to the queue.
    void SetUp() override {
        write("Materials/Wood", R"({"color":"#804020","doubleSided":true})");
        write("Materials/Glass", R"({"color":[1,1,1,0.5],"transparent":true})");
        write("Materials/Lamp", R"({"color":"#ffffff","unlit":true})");
        write("Materials/Broken", R"({"colour":)");
        ContentTest::SetUp();
        Screen::setSize(1280, 720);
    }
    // A camera 45 degrees above the origin, looking north, showing 10 x 10 units.
    Camera& camera() {
        GameObject& o = GameObject::create("Camera");
        o.transform().setPosition({0, 5, -5});
        o.transform().setEulerAngles({45, 0, 0});
        Camera& c = o.addComponent<Camera>();
        c.orthographicSize = 5;
        // A negative near distance lets the orthographic view take in things behind the camera's
        // own position too.
        c.nearClip = -20;
        return c;
    }
    GameObject& block(const char* json) { return Templates::fromDescription(Json::parse(json)); }
};

TEST_F(RenderSceneTest, MaterialsAreReadFromContentAndBadOnesYieldNothing) {
    auto wood = Material::load("Materials/Wood");
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->name, "Wood");
    // The first two hex digits, 80, are 128 out of 255.
    EXPECT_NEAR(wood->color.r, 128 / 255.0f, 1e-4f);
    EXPECT_TRUE(wood->doubleSided);
    EXPECT_FALSE(wood->transparent);
    EXPECT_EQ(Material::load("Materials/Wood"), wood);  // cached
    Log::setEchoToStderr(false);
    // Broken exists but cannot be parsed, and Stone has no file at all. Both give null.
    EXPECT_EQ(Material::load("Materials/Broken"), nullptr);
    EXPECT_EQ(Material::load("Materials/Stone"), nullptr);
    Log::setEchoToStderr(true);
}

TEST_F(RenderSceneTest, QueueHoldsWhatTheCameraSeesTintedByMaterials) {
    const Camera& cam = camera();
    GameObject& house = block(R"({"name":"House","position":[1,0,2],"components":[
        {"type":"MeshRenderer","mesh":{"shape":"box","size":[2,2,2]},"color":[0.5,1,1],"material":"Wood"},
        {"type":"BlobShadow","radius":1.5}]})");
    block(R"({"name":"FarAway","position":[200,0,0],"components":[{"type":"MeshRenderer","mesh":"box"}]})");
    block(R"({"name":"Window","position":[0,1,0],"components":[{"type":"MeshRenderer","mesh":"plane","material":"Glass"}]})");
    block(R"({"name":"Lamp","position":[-1,1,4],"components":[{"type":"MeshRenderer","mesh":"sphere","material":"Lamp"}]})");
    block(R"({"name":"Behind","position":[0,1,-3],"components":[{"type":"MeshRenderer","mesh":"box"}]})");

    RenderQueue q;
    q.build(cam, 16.0f / 9.0f);
    EXPECT_EQ(q.culledCount(), 1u);
    // House, Lamp and Behind; Window's see-through material sends it to the other list and FarAway
    // is the one culled. Sorting goes by distance along the view: about 4.2 for Behind, 8.5 for
    // House and 9.2 for Lamp.
    ASSERT_EQ(q.opaque().size(), 3u);
    ASSERT_EQ(q.transparent().size(), 1u);
    // Opaque from the front: the block just south of the origin first, the lamp last.
    EXPECT_NEAR(q.opaque()[0].model.transformPoint({}).z, -3.0f, 1e-5f);
    const MeshDraw& lamp = q.opaque()[2];
    EXPECT_EQ(lamp.emission, 1.0f);
    const MeshDraw& h = q.opaque()[1];
    // The renderer's own colour multiplies the material's: 0.5 times 128 / 255 is about 0.25.
    EXPECT_NEAR(h.color.r, 0.5f * 128 / 255.0f, 1e-4f);
    EXPECT_TRUE(h.doubleSided);
    EXPECT_NEAR(q.transparent()[0].color.a, 0.5f, 1e-6f);
    ASSERT_EQ(q.shadows().size(), 1u);
    EXPECT_NEAR(q.shadows()[0].centre.x, 1.0f, 1e-5f);
    EXPECT_NEAR(q.shadows()[0].halfSize.x, 1.5f, 1e-5f);

    // Hidden and destroyed objects leave the lists.
    house.setActive(false);
    q.build(cam, 16.0f / 9.0f);
    EXPECT_EQ(q.opaque().size(), 2u);
    EXPECT_TRUE(q.shadows().empty());
    // Switched on again first, so that its absence below is due to the destruction and not to
    // being inactive.
    house.setActive(true);
    GameObject::destroy(&house);
    engine_->frame();
    q.build(cam, 16.0f / 9.0f);
    EXPECT_EQ(q.opaque().size(), 2u);
    // Counts the renderers that exist, not those drawn: five were made and House's is gone, while
    // the culled and the transparent one remain.
    EXPECT_EQ(MeshRenderer::all().size(), 4u);
}

TEST_F(RenderSceneTest, CopiesOfAModelAreDrawnOnTheirOwn) {
    const Camera& cam = camera();
    GameObject& original = block(R"({"name":"Stall","components":[{"type":"MeshRenderer","mesh":"box","material":"Missing"}]})");
    // A material that cannot be found leaves a null pointer, and the model is still drawn, as the
    // queue shows below.
    EXPECT_EQ(original.getComponent<MeshRenderer>()->material, nullptr);
    GameObject& copy = Templates::copy(original);
    copy.transform().setPosition({2, 0, 0});
    RenderQueue q;
    q.build(cam, 16.0f / 9.0f);
    EXPECT_EQ(q.opaque().size(), 2u);
    // Both draws point to the same mesh, so a copy adds a draw of its own but no second set of
    // vertices.
    EXPECT_EQ(q.opaque()[0].mesh, q.opaque()[1].mesh);
}

}  // namespace
