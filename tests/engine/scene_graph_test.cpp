/*
 * Exercises game objects, components, handles, transforms and templates through a running engine.
 * Recorder writes each lifecycle hook as "tag:hook" into one journal shared by the whole process,
 * so the order of calls can be compared as a plain list. The fixture empties that journal before
 * each test and registers Recorder by name, which the tests that build objects from JSON depend
 * on. Several tests turn on one timing rule: destroy only marks its target, which stays reachable
 * until the frame ends.
 */
#include <string>
#include <type_traits>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Templates.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Records every lifecycle hook in one shared journal.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Component {
public:
    // Has to be spelled out because the constructor below suppresses the implicit one;
    // MarkedRecorder and addComponent calls without arguments need it.
    Recorder() = default;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    std::string tag = "r";
    void load(const Json& props) override { readField(props, "tag", tag); }

protected:
    void awake() override { journal().push_back(tag + ":awake"); }
    void onEnable() override { journal().push_back(tag + ":enable"); }
    void start() override { journal().push_back(tag + ":start"); }
    void update() override { journal().push_back(tag + ":update"); }
    void lateUpdate() override { journal().push_back(tag + ":late"); }
    void onDisable() override { journal().push_back(tag + ":disable"); }
    void onDestroy() override { journal().push_back(tag + ":destroy"); }
};

// Spawns a new object from its update, once.
class Spawner : public Component {
protected:
    void update() override {
        if (spawned_) return;
        spawned_ = true;
        GameObject::create("Spawned").addComponent<Recorder>("child");
    }

private:
    bool spawned_ = false;
};

// A component that is also something else: looking that up hands back the other base.
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
class MarkedRecorder : public Recorder, public Marked {};

class Plain : public Component {};

class SceneGraphTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal().clear();
        ComponentTypes::add<Recorder>("Recorder");
    }
};

TEST_F(SceneGraphTest, LifecycleHooksRunInFrameOrder) {
    GameObject& o = make("A");
    o.addComponent<Recorder>("a");
    eng().frame();
    eng().frame();
    GameObject::destroy(&o);
    // Awake, enable and start come once, and the second frame adds only update and late. The
    // destroy call has added nothing yet, since the teardown hooks wait for the next frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:update", "a:late",
                                                    "a:update", "a:late"}));
    eng().frame();
    // Only the last two entries are compared, which leaves open whether a doomed object still gets
    // an update in its final frame.
    const std::vector<std::string> tail(journal().end() - 2, journal().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST_F(SceneGraphTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject& parent = make("Parent");
    parent.setActive(false);
    GameObject& child = make("Child", &parent);
    child.addComponent<Recorder>("c");
    // The child itself is active, but its inactive parent holds back even awake.
    eng().frame();
    EXPECT_TRUE(journal().empty());
    parent.setActive(true);
    // Both hooks run inside setActive, without a frame being stepped.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:awake", "c:enable"}));
    parent.setActive(false);
    parent.setActive(true);
    // Toggling the parent again repeats enable and disable but not awake, which runs once in a
    // component's life.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:awake", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(SceneGraphTest, ObjectsSpawnedDuringUpdateWaitForNextFrame) {
    make("S").addComponent<Spawner>();
    eng().frame();
    // Awake and enable run at once, inside the spawner's update. Start, update and late are held
    // back to the next frame, although the current one still has its late updates to run.
    EXPECT_EQ(journal(), (std::vector<std::string>{"child:awake", "child:enable"}));
    eng().frame();
    EXPECT_EQ(journal().back(), "child:late");
}

TEST_F(SceneGraphTest, HandlesReadEmptyAfterDeferredDestruction) {
    GameObject& o = make("Doomed");
    Recorder& r = o.addComponent<Recorder>();
    Handle<GameObject> ho(o);
    Handle<Recorder> hr(r);
    GameObject::destroy(&o);
    EXPECT_TRUE(ho.alive()) << "destruction waits for the end of the frame";
    eng().frame();
    EXPECT_FALSE(ho.alive());
    EXPECT_FALSE(hr.alive());
    EXPECT_EQ(ho.get(), nullptr);
    // A new object may reuse the slot; the old handle must still read empty.
    GameObject& fresh = make("Fresh");
    EXPECT_FALSE(ho.alive());
    EXPECT_TRUE(Handle<GameObject>(fresh).alive());
}

// A raw pointer becomes a handle only when asked for by name.
static_assert(!std::is_convertible_v<GameObject*, Handle<GameObject>>);
static_assert(!std::is_convertible_v<GameObject&, Handle<GameObject>>);
static_assert(std::is_convertible_v<Handle<GameObject>, Handle<Object>>);

TEST_F(SceneGraphTest, ArrowThroughAnEmptyOrDeadHandleStopsCheckedBuilds) {
    GameObject& kept = make("Kept");
    EXPECT_EQ(Handle<GameObject>(kept)->name(), "Kept");
    // The valid access above is tested in every build; only the death checks below need the handle
    // check compiled in.
    if (!kCheckedHandles) GTEST_SKIP() << "optimised builds do not check handle access";
    GameObject& doomed = make("Doomed");
    Handle<GameObject> gone(doomed);
    GameObject::destroy(&doomed);
    eng().frame();
    // EXPECT_DEATH runs the access in a child process and matches the pattern against its error
    // output, so this test carries on afterwards. The wording tells a destroyed target ("gone")
    // from a handle that was never set ("none").
    EXPECT_DEATH((void)gone->name(), "Handle<engine::GameObject> used with '->' or '.' but its object is gone");
    Handle<Recorder> none;
    EXPECT_DEATH((void)(*none).tag, "Recorder> used with .* its object is none");
}

TEST_F(SceneGraphTest, FindByPathAndChildOrder) {
    GameObject& root = make("Root");
    GameObject& a = make("A", &root);
    make("B", &root);
    // The inner make runs first and puts C under A, then Deep goes under C.
    make("Deep", &make("C", &a));
    // A path given to the scene manager starts with a root's name, while one given to an object is
    // relative to it and leaves its own name out.
    EXPECT_EQ(eng().scenes().find("Root/A/C/Deep")->name(), "Deep");
    EXPECT_EQ(root.find("A/C"), a.find("C"));
    EXPECT_EQ(root.find("A/Missing"), nullptr);
    a.setAsLastSibling();
    EXPECT_EQ(root.child(0)->name(), "B");
    // The children were A, B and are now B, A.
    EXPECT_EQ(a.siblingIndex(), 1);
}

TEST_F(SceneGraphTest, WorldTransformFollowsParent) {
    GameObject& parent = make("P");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& child = make("C", &parent);
    child.transform().setLocalPosition({0, 0, 1});
    const Vec3 p = child.transform().position();
    // The parent's scale turns (0, 0, 1) into (0, 0, 2), its 90 degrees about Y turn that into (2,
    // 0, 0), and its position adds 10, giving x = 12 and z = 0.
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    // Passing true keeps the world placement: with no parent left, the local values have to take
    // over the 12 and the scale of 2.
    child.setParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition().x, 12, 1e-4);
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-4);
}

TEST_F(SceneGraphTest, PersistentObjectsSurviveSceneLoads) {
    GameObject& keep = make("Keep");
    keep.addComponent<Recorder>("k");
    keep.dontDestroyOnLoad();
    GameObject& lose = make("Lose");
    lose.addComponent<Recorder>("l");
    Handle<GameObject> hk(keep), hl(lose);
    // The old scene is torn down before this call returns, so unlike after destroy no frame is
    // needed before the handles are read.
    eng().scenes().openEmpty("Other");
    EXPECT_TRUE(hk.alive());
    EXPECT_FALSE(hl.alive());
    EXPECT_EQ(eng().scenes().find("Keep"), hk.get());
}

TEST_F(SceneGraphTest, TemplateCopiesAreDeepAndIndependent) {
    Json desc = Json::parse(R"({"name":"Row","components":[{"type":"Recorder","tag":"row"}],
        "children":[{"name":"Label","position":[1,2,3]}]})");
    GameObject& first = Templates::fromDescription(desc);
    GameObject& second = Templates::copy(first);
    ASSERT_NE(second.find("Label"), nullptr);
    EXPECT_NE(second.find("Label"), first.find("Label"));
    // "row" came from the description, not from Recorder's default "r", so the copy must carry
    // over loaded state.
    EXPECT_EQ(second.getComponent<Recorder>()->tag, "row");
    EXPECT_EQ(second.find("Label")->transform().localPosition(), (Vec3{1, 2, 3}));
    // Had the two objects shared a child, the rename would make the original's "Label" impossible
    // to find.
    second.find("Label")->setName("Changed");
    EXPECT_NE(first.find("Label"), nullptr);
}

TEST_F(SceneGraphTest, UnknownComponentTypeIsLoggedAndSkipped) {
    Json desc = Json::parse(R"({"name":"X","components":[{"type":"NoSuchThing"},{"type":"Recorder"}]})");
    GameObject& o = Templates::fromDescription(desc);
    // Only the unknown entry is dropped; the Recorder listed after it is still added.
    EXPECT_EQ(o.componentCount(), 1u);
}

TEST_F(SceneGraphTest, ComponentLookupsFollowTheComponentList) {
    GameObject& o = make("A");
    o.addComponent<Plain>();
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    Recorder& first = o.addComponent<Recorder>("first");
    EXPECT_EQ(o.getComponent<Recorder>(), &first);
    MarkedRecorder& second = o.addComponent<MarkedRecorder>();
    EXPECT_EQ(o.getComponent<Recorder>(), &first);  // the first one in the list
    ASSERT_EQ(o.getComponent<Marked>(), static_cast<Marked*>(&second));
    // Marked is a second base at a different address inside the component, so reading 7 needs a
    // pointer adjusted to that base.
    EXPECT_EQ(o.getComponent<Marked>()->mark, 7);
    GameObject::destroy(&first);
    EXPECT_EQ(o.getComponent<Recorder>(), &first);  // until the end of the frame
    eng().frame();
    EXPECT_EQ(o.getComponent<Recorder>(), &second);
    GameObject::destroy(static_cast<Recorder*>(&second));
    eng().frame();
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    // Both lookups end together, because Marked was only another view of the component just
    // removed.
    EXPECT_EQ(o.getComponent<Marked>(), nullptr);
    EXPECT_NE(o.getComponent<Plain>(), nullptr);
}

TEST_F(SceneGraphTest, MovingUnderOwnDescendantIsRefused) {
    GameObject& a = make("A");
    GameObject& b = make("B", &a);
    // Allowing this would close a loop of A under B under A, and a walk up the parents would never
    // end.
    EXPECT_THROW(a.setParent(&b), std::logic_error);
}

}  // namespace
