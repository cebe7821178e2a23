// Hostile content is refused where it is read and built, named as a content problem, and
// never takes the stack down: over-deep files, template trees that only grow deep or wide
// through their templates, and templates that include themselves; component fields of the
// wrong type are named and leave the component's defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/core/ComponentTypes.h"
#include "engine/core/ContentProblems.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "tests/engine/ContentFixture.h"
#include "tests/engine/LogCapture.h"

namespace {

using engine::ContentProblems;
using engine::GameObject;

class ContentFaults : public enginetest::ContentTest {
protected:
    // Counts the problem lines that contain part; a line counts once however often part occurs in
    // it.
    int count(const ContentProblems::Collector& c, const std::string& part) const {
        int n = 0;
        for (const auto& line : c.problems()) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // A childless object has depth 1, so this counts the objects along the longest path, not the
    // steps between them.
    static int depthOf(const GameObject& o) {
        int deepest = 0;
        for (std::size_t i = 0; i < o.childCount(); ++i) deepest = std::max(deepest, depthOf(*o.child(i)));
        return deepest + 1;
    }
    static int sizeOf(const GameObject& o) {
        int n = 1;
        for (std::size_t i = 0; i < o.childCount(); ++i) n += sizeOf(*o.child(i));
        return n;
    }
    // A chain of `levels` objects, the innermost one made from `next` (if any).
    static std::string chain(int levels, const std::string& next) {
        // Built from the inside out: chain(2, "B") wraps the reference to B in two objects named
        // L, so the text holds as many objects as levels says and one more at the centre.
        std::string text = next.empty() ? "{}" : R"({"template":")" + next + R"("})";
        for (int i = 0; i < levels; ++i) text = R"({"name":"L","children":[)" + text + "]}";
        return text;
    }
    testing_support::LogCapture log_;
};

TEST_F(ContentFaults, DeepFilesAreBrokenFilesWhateverTheyHold) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Nothing reads the field that holds the brackets, so the refusal has to come from reading the
    // file and not from building objects.
    write("Objects/Deep", R"({"name":"Deep","unused":)" + deep + "}");
    write("Scenes/Deep", R"({"objects":[{"name":"A","x":)" + deep + "}]}");
    ContentProblems::Collector collector;
    EXPECT_EQ(engine::Templates::instantiate("Deep"), nullptr);
    EXPECT_FALSE(engine::Engine::get().scenes().loadNow("Deep"));
    EXPECT_EQ(count(collector, "nests deeper than 256 levels"), 2);
    EXPECT_EQ(engine::Engine::get().scenes().lastLoadProblem(), "Scene Deep cannot be read: its file is broken");

    // Just inside the limit still loads.
    write("Objects/Fine", R"({"name":"Fine","unused":)" + std::string(250, '[') + std::string(250, ']') + "}");
    // 250 arrays inside the outer object make 251 levels, under the limit of 256.
    EXPECT_NE(engine::Templates::instantiate("Fine"), nullptr);
}

TEST_F(ContentFaults, TreesThatGrowThroughTheirTemplatesStopAtTheLimits) {
    // Each file is shallow; together they are 3 x 60 objects deep.
    write("Objects/A", chain(60, "B"));
    write("Objects/B", chain(60, "C"));
    write("Objects/C", chain(60, ""));
    // Each file holds ten of the next: a million objects in six small files.
    for (char f = 'P'; f < 'V'; ++f) {
        // P to U each hold ten references to the next letter and V is empty, so the full tree
        // would have 1,000,000 objects of V and 111,111 above them.
        std::string children;
        for (int i = 0; i < 10; ++i) children += std::string(i ? "," : "") + R"({"template":")" + char(f + 1) + R"("})";
        write(std::string("Objects/") + f, R"({"children":[)" + children + "]}");
    }
    write("Objects/V", "{}");

    ContentProblems::Collector collector;
    GameObject* deep = engine::Templates::instantiate("A");
    ASSERT_NE(deep, nullptr);
    // The three chains would give 181 objects in a row. The tree is cut, not refused: the root and
    // 128 levels below it remain, which is 129 objects.
    EXPECT_EQ(depthOf(*deep), 129);
    EXPECT_EQ(count(collector, "Objects nest deeper than 128 levels"), 1);

    GameObject* wide = engine::Templates::instantiate("P");
    ASSERT_NE(wide, nullptr);
    // The root is counted too. Reaching the full 100000 after the chain above was built shows that
    // the count starts again for a new instantiate call.
    EXPECT_EQ(sizeOf(*wide), 100000);
    // Reported once, although about a million objects are left out.
    EXPECT_EQ(count(collector, "More than 100000 objects"), 1);
}

TEST_F(ContentFaults, ATemplateCycleIsNamedOnceAndNotExpanded) {
    write("Objects/Self", R"({"name":"Self","children":[{"template":"Self"}]})");
    write("Objects/Ping", R"({"name":"Ping","children":[{"template":"Pong"}]})");
    write("Objects/Pong", R"({"name":"Pong","children":[{"template":"Ping"}]})");
    ContentProblems::Collector collector;
    GameObject* self = engine::Templates::instantiate("Self");
    ASSERT_NE(self, nullptr);
    // The object that would close the cycle is still made but not expanded, which gives Self and
    // one child. Ping gives Ping, Pong and one such object, hence 3 below.
    EXPECT_EQ(sizeOf(*self), 2);
    GameObject* ping = engine::Templates::instantiate("Ping");
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(sizeOf(*ping), 3);
    ASSERT_EQ(collector.problems().size(), 2u);
    EXPECT_EQ(collector.problems()[0], "Template cycle: Self -> Self (in Objects/Self, object Self/GameObject)");
    // rfind with position 0 matches only at the start, so this checks a prefix and leaves the name
    // of the last object open.
    EXPECT_EQ(collector.problems()[1].rfind("Template cycle: Ping -> Pong -> Ping (in Objects/Ping, object Ping/Pong/", 0), 0u)
        << collector.problems()[1];
}

// A component with one field of each kind content gives.
enum class Mood { Calm = 0, Angry = 1 };
// The initial values are the defaults that must survive a bad field: readField leaves a member as
// it was when the value has the wrong type.
struct Tuned : engine::Component {
    int health = 100;
    float speed = 1.5f;
    bool loud = false;
    std::string label = "plain";
    Mood mood = Mood::Calm;
    engine::Vec3 offset{1, 2, 3};
    void load(const engine::Json& props) override {
        engine::readField(props, "health", health);
        engine::readField(props, "speed", speed);
        engine::readField(props, "loud", loud);
        engine::readField(props, "label", label);
        engine::readField(props, "mood", mood);
        engine::readField(props, "offset", offset);
    }
};

TEST_F(ContentFaults, AComponentFieldOfTheWrongTypeIsNamedAndKeepsItsDefault) {
    // The type name must be known before the template that uses it is built.
    engine::ComponentTypes::add<Tuned>("Tuned");
    struct Case {
        const char* fields;
        const char* problem;  // "" when the fields are read
    };
    // Range counts as well as the JSON type: 1e30 and -3000000000 are whole but do not fit an int,
    // and 1e300 does not fit a float. The other way round, 100.0 passes as a whole number and 3 as
    // a float.
    const Case cases[] = {
        {R"("health":"lots")", R"(Component Tuned: "health" must be a whole number, not "lots"; the default is kept (in Objects/T, object T))"},
        {R"("health":2.5)", R"("health" must be a whole number, not 2.5)"},
        {R"("health":1e30)", R"("health" must be a whole number, not 1e+30)"},
        {R"("health":-3000000000)", R"("health" must be a whole number, not -3000000000)"},
        {R"("speed":"fast")", R"("speed" must be a number, not "fast")"},
        {R"("speed":1e300)", R"("speed" must be a number, not 1e+300)"},
        {R"("loud":1)", R"("loud" must be true or false, not 1)"},
        {R"("label":7)", R"("label" must be a text, not 7)"},
        {R"("mood":"Angry")", R"("mood" must be a whole number, not "Angry")"},
        {R"("offset":[1,2])", R"("offset" must be [x, y, z], not [1,2])"},
        {R"("health":100.0,"speed":3,"loud":true,"label":"x","mood":1,"offset":[0,0,0])", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        write("Objects/T", std::string(R"({"name":"T","components":[{"type":"Tuned",)") + c.fields + "}]}");
        // Objects/T is rewritten for each case, so without this the cached text of an earlier case
        // could be built instead.
        engine::Engine::get().resources().clearCache();
        // A new collector per case, so that the count of one below covers this case alone.
        ContentProblems::Collector collector;
        GameObject* object = engine::Templates::instantiate("T");
        ASSERT_NE(object, nullptr);
        const Tuned* tuned = object->getComponent<Tuned>();
        ASSERT_NE(tuned, nullptr);
        if (*c.problem == '\0') {
            // front() is evaluated only if the expectation fails, which means the list has an
            // entry.
            EXPECT_TRUE(collector.problems().empty()) << collector.problems().front();
            EXPECT_EQ(tuned->health, 100);
            EXPECT_EQ(tuned->speed, 3.0f);
            EXPECT_EQ(tuned->mood, Mood::Angry);
            continue;
        }
        ASSERT_EQ(collector.problems().size(), 1u);
        EXPECT_NE(collector.problems()[0].find(c.problem), std::string::npos) << collector.problems()[0];
        EXPECT_EQ(tuned->health, 100);
        EXPECT_EQ(tuned->speed, 1.5f);
        EXPECT_FALSE(tuned->loud);
        EXPECT_EQ(tuned->label, "plain");
        EXPECT_EQ(tuned->mood, Mood::Calm);
        EXPECT_EQ(tuned->offset.y, 2.0f);
    }
    // Read outside a component's load (a data list), a wrong type is left to that reader.
    ContentProblems::Collector collector;
    int n = 4;
    EXPECT_FALSE(engine::readField(engine::Json::parse(R"({"n":"x"})"), "n", n));
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(collector.problems().empty());
}

}  // namespace
