/*
 * Loads scenes and templates from JSON files in a temporary resource root and checks when their
 * objects appear and wake. SetUp writes the files and then creates an Engine over that folder,
 * which the tests drive through scenes() and frame(). loadNow switches scenes within the call,
 * while load leaves the old scene active until a frame has been run.
 */
#include <gtest/gtest.h>


#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "tests/engine/TempFolder.h"

using namespace engine;

namespace {

// Finds another root object of its scene when it wakes.
class Finder : public Component {
public:
    std::string target;
    bool found = false;
    void load(const Json& props) override { readField(props, "target", target); }

protected:
    // The result is fixed at the moment of waking, so it shows whether the target had already been
    // built by then.
    void awake() override { found = Engine::get().scenes().find(target) != nullptr; }
};

class SceneLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ComponentTypes::add<Finder>("Finder");
        // Early comes before the Late/Child it looks for, so a loader that woke each object as
        // soon as it was built would leave found false.
        write("Scenes/First.json", R"({"objects":[
            {"name":"Early","components":[{"type":"Finder","target":"Late/Child"}]},
            {"name":"Late","children":[{"name":"Child"}]},
            {"name":"Row","template":"UI/Row","edit":[{"path":"Label","active":false}]}]})");
        write("Scenes/Second.json", R"({"objects":[{"name":"Other"}]})");
        write("Objects/UI/Row.json", R"({"name":"Row","children":[{"name":"Label"}]})");
        EngineConfig config;
        config.resourceRoots = {root_.path()};
        engine_ = std::make_unique<Engine>(config);
    }
    // Ends the engine while its resource folder still exists.
    void TearDown() override { engine_.reset(); }
    void write(const std::string& rel, const std::string& text) { root_.write(rel, text); }
    testing_support::TempFolder root_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(SceneLoadingTest, WholeSceneIsBuiltBeforeAnythingWakes) {
    ASSERT_TRUE(engine_->scenes().loadNow("First"));
    GameObject* early = engine_->scenes().find("Early");
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->getComponent<Finder>()->found);
    // The edit's path "Label" is relative to the template's root, whereas this one starts at the
    // scene's root object. The lookup finds the label even though it is inactive.
    GameObject* label = engine_->scenes().find("Row/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeSelf()) << "a scene may edit the children of a template it uses";
}

TEST_F(SceneLoadingTest, SceneChangeWaitsForTheEndOfTheFrame) {
    engine_->scenes().loadNow("First");
    engine_->scenes().load("Second");
    EXPECT_EQ(engine_->scenes().active().name(), "First");
    engine_->frame();
    EXPECT_EQ(engine_->scenes().active().name(), "Second");
    EXPECT_EQ(engine_->scenes().find("Early"), nullptr);
    EXPECT_NE(engine_->scenes().find("Other"), nullptr);
}

TEST_F(SceneLoadingTest, MissingSceneOrTemplateYieldsNothing) {
    EXPECT_FALSE(engine_->scenes().loadNow("NoSuchScene"));
    EXPECT_EQ(engine_->scenes().active().rootCount(), 0u);
    EXPECT_EQ(Templates::instantiate("UI/Nothing"), nullptr);
    GameObject* row = Templates::instantiate("UI/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->find("Label"), nullptr);
}

}  // namespace
