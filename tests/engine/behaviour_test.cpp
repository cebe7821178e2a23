/*
 * Builds state graphs from JSON text, runs them through the engine's frame loop and checks the
 * current state, the blackboard and the order of task hooks after known numbers of frames. In the
 * graph tests write() stores a graph, owner() puts an optional Blackboard and then a GraphOwner on
 * an object, startBehaviour() enters the start state and frames() moves time on. Probe tasks
 * inside a graph report through one static list, which SetUp empties. Frame counts rest on 60
 * frames to a second, so a wait of 0.5 lasts 30 frames.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/behaviour/Blackboard.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

using namespace engine;

namespace {

// Records its hooks into a shared log, and ends as its "result" parameter says after
// "frames" updates (0: never by itself).
struct Probe : ActionTask {
    // The tests hold no pointer to the Probe objects inside a graph, so the log is static and has
    // to be cleared between tests.
    static inline std::vector<std::string> calls;
    Parameter<std::string> name_{std::string("probe")};
    Parameter<int> frames_{0};
    Parameter<bool> result_{true};
    int updates = 0;
    void declare(TaskParameters& p) override {
        p.add("name", name_);
        p.add("frames", frames_);
        p.add("result", result_);
    }
    void onExecute() override {
        updates = 0;
        calls.push_back(name_.value() + ".start");
    }
    void onUpdate() override {
        ++updates;
        // The first update comes in the frame of the start, when no time has passed, hence the
        // strict comparison: with frames at 30 the 31st update ends the task, at an elapsed time
        // of 30 frames.
        if (frames_.value() > 0 && updates > frames_.value()) endAction(result_.value());
    }
    // Seconds become whole frames at 60 a second. Rounding keeps small float errors in the summed
    // time out of the text, so 0.5 gives stop@30.
    void onStop() override { calls.push_back(name_.value() + ".stop@" + std::to_string(std::lround(elapsedTime() * 60))); }
    void onPause() override { calls.push_back(name_.value() + ".pause"); }
};

class BehaviourTest : public enginetest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        TaskTypes::addAction<Probe>("Probe");
        Probe::calls.clear();
    }
    // Hands the components to o, so the returned reference is only good while the component
    // exists. Without blackboard text none is added here, and the graph's own variables supply
    // one, as the Flow test checks.
    GraphOwner& owner(GameObject& o, const std::string& graph, const char* blackboard = nullptr) {
        if (blackboard) {
            auto bb = std::make_unique<Blackboard>();
            bb->load(Json::parse(blackboard));
            o.addComponent(std::move(bb));
        }
        auto g = std::make_unique<GraphOwner>();
        // The name must be set before addComponent, because adding the component loads the graph:
        // the broken-graph test counts load errors before it starts anything.
        g->graphName = graph;
        return static_cast<GraphOwner&>(o.addComponent(std::move(g)));
    }
};

TEST_F(BehaviourTest, BlackboardsHoldTypedVariablesAndCopiesPointIntoTheCopy) {
    GameObject& enemy = make("Goblin");
    GameObject& pivot = make("ArrowPivot", &enemy);
    auto bb = std::make_unique<Blackboard>();
    // A bare value takes its type from the JSON, so 2 is an int and 6.5 a float. The long form
    // states the type, which makes 4 a float and turns a path or null into an object reference.
    bb->load(Json::parse(R"({"variables": {
        "IsFrozen": true, "Hits": 2, "Damage": 6.5, "Home": [1, 0, 2], "Name": "Gob",
        "Pivot": {"type": "GameObject", "value": "ArrowPivot"},
        "Character": {"type": "GameObject", "value": null},
        "Speed": {"type": "float", "value": 4},
        "Bad": {"type": "colour", "value": 1}}})"));
    Blackboard& b = static_cast<Blackboard&>(enemy.addComponent(std::move(bb)));
    EXPECT_TRUE(b.get<bool>("IsFrozen"));
    EXPECT_EQ(b.get<int>("Hits"), 2);
    EXPECT_FLOAT_EQ(b.get<float>("Damage"), 6.5f);
    EXPECT_FLOAT_EQ(b.get<float>("Hits"), 2.0f);  // ints read as floats
    EXPECT_EQ(b.get<Vec3>("Home"), (Vec3{1, 0, 2}));
    EXPECT_EQ(b.get<std::string>("Name"), "Gob");
    EXPECT_EQ(b.get<Handle<GameObject>>("Pivot").get(), &pivot);
    EXPECT_FALSE(b.get<Handle<GameObject>>("Character"));
    EXPECT_FLOAT_EQ(b.get<float>("Speed"), 4.0f);
    EXPECT_FALSE(b.has("Bad"));
    EXPECT_EQ(b.get<int>("Missing", 7), 7);

    EXPECT_TRUE(b.set("IsFrozen", false));
    EXPECT_FALSE(b.get<bool>("IsFrozen"));
    EXPECT_FALSE(b.set("IsFrozen", std::string("no")));  // a bool stays a bool
    EXPECT_TRUE(b.set("Damage", 3));                      // an int goes into a float
    EXPECT_FLOAT_EQ(b.get<float>("Damage"), 3.0f);
    EXPECT_TRUE(b.set("Character", Handle<GameObject>(&enemy)));

    // A pooled copy's object references point into the copy, not the original.
    GameObject& copy = Templates::copy(enemy);
    EXPECT_EQ(copy.getComponent<Blackboard>()->get<Handle<GameObject>>("Pivot").get(), copy.find("ArrowPivot"));
}

TEST_F(BehaviourTest, ObjectListParametersReadTheBoundListOrTheirOwnPaths) {
    GameObject& caster = make("Shaman");
    GameObject& glowA = make("GlowA", &caster);
    GameObject& glowB = make("GlowB", &caster);
    auto bb = std::make_unique<Blackboard>();
    // The paths are listed in the reverse of the order the children were made, so the first case
    // also shows that the authored order is kept.
    bb->load(Json::parse(R"({"variables": {
        "Effects": {"type": "GameObjectList", "value": ["GlowB", "GlowA"]}, "Speed": 2.0}})"));
    Blackboard& b = static_cast<Blackboard&>(caster.addComponent(std::move(bb)));
    struct Case {
        const char* authored;
        std::vector<GameObject*> expected;
    };
    const Case cases[] = {
        {R"({"bind": "Effects"})", {&glowB, &glowA}},  // the blackboard's own list
        {R"(["GlowA"])", {&glowA}},                    // a constant list of paths
        {R"({"bind": "Speed"})", {}},                  // a variable of another type: the (empty) constant
    };
    for (const Case& c : cases) {
        Parameter<ObjectList> p;
        // Loading accepts a binding to a variable of the wrong type; the mismatch shows only after
        // bind(), as an empty list.
        ASSERT_TRUE(p.load(Json::parse(c.authored))) << c.authored;
        p.bind(&b, caster);
        std::vector<GameObject*> got;
        for (const Handle<GameObject>& h : p.list()) got.push_back(h.get());
        EXPECT_EQ(got, c.expected) << c.authored;
        EXPECT_EQ(p.value().size(), c.expected.size()) << c.authored;  // the copy agrees
    }
}

TEST_F(BehaviourTest, ActionHooksElapsedTimeAndInterruption) {
    // A ends by its own result after 30 frames. B has no frame count, so only the Back condition
    // can move the graph on.
    write("Behaviour/Hooks", R"({"start": "A", "states": [
        {"name": "A", "actions": [{"type": "Probe", "name": "a", "frames": 30}],
         "transitions": [{"to": "B", "on": "success"}]},
        {"name": "B", "actions": [{"type": "Probe", "name": "b"}],
         "transitions": [{"to": "A", "conditions": [{"type": "CheckBool", "value": {"bind": "Back"}}]}]}]})");
    GameObject& o = make("Enemy");
    GraphOwner& g = owner(o, "Hooks", R"({"variables": {"Back": false}})");
    g.startBehaviour();
    EXPECT_EQ(g.graph()->currentStateName(), "A");
    eng().frames(30);  // updated in the frame it started and 30 more: ends after half a second
    EXPECT_EQ(g.graph()->currentStateName(), "B");
    ASSERT_GE(Probe::calls.size(), 3u);
    EXPECT_EQ(Probe::calls[1], "a.stop@30");
    EXPECT_EQ(Probe::calls[2], "b.start");

    g.pauseBehaviour();
    eng().frames(20);  // paused time does not count
    g.startBehaviour();
    eng().frames(10);
    g.blackboard()->set("Back", true);
    eng().frame();  // the condition interrupts B
    EXPECT_EQ(g.graph()->currentStateName(), "A");
    const std::vector<std::string> tail(Probe::calls.begin() + 3, Probe::calls.end());
    // B started at 0 in the frame A ended. Ten frames after the resume and the interrupting frame
    // make 11; had the 20 paused frames counted, this would read 31.
    EXPECT_EQ(tail, (std::vector<std::string>{"b.pause", "b.stop@11", "a.start"}));

    // Deactivating the object stops the graph and the running action.
    o.setActive(false);
    EXPECT_FALSE(g.isRunning());
    EXPECT_EQ(Probe::calls.back(), "a.stop@0");
}

TEST_F(BehaviourTest, TransitionsFollowResultsConditionsAndAnyState) {
    // The first transition of Lost has a condition and can leave while the wait still runs; the
    // second has none and fires once the wait is over.
    write("Behaviour/Flow", R"({"start": "Try", "variables": {"Alarm": false, "Count": 0},
        "anyState": [{"to": "Alarmed", "conditions": [{"type": "CheckBool", "value": {"bind": "Alarm"}}]}],
        "states": [
          {"name": "Try", "actions": [{"type": "SetInt", "target": {"bind": "Count"}, "value": 1, "operation": "add"},
                                      {"type": "Probe", "name": "p", "frames": 1, "result": false}],
           "transitions": [{"to": "Won", "on": "success"}, {"to": "Lost", "on": "failure"}]},
          {"name": "Won"},
          {"name": "Lost", "actions": [{"type": "Wait", "waitTime": 0.5}],
           "transitions": [{"to": "Try", "conditions": [{"type": "CompareInt", "a": {"bind": "Count"}, "op": "<", "b": 3}]},
                           {"to": "Done"}]},
          {"name": "Alarmed"},
          {"name": "Done", "final": true}]})");
    GameObject& o = make("Enemy");
    GraphOwner& g = owner(o, "Flow");
    EXPECT_TRUE(g.blackboard()->has("Count"));  // defaults from the graph
    g.startBehaviour();
    // The start sets Count to 1. Frame 1 fails Try, passes through Lost and enters Try again with
    // Count 2, frame 2 does the same with 3, and in frame 3 the test 3 < 3 is false, so Lost stays
    // and its wait begins.
    eng().frames(3);  // each frame: Try fails, Lost goes straight back to Try while Count < 3
    EXPECT_EQ(g.blackboard()->get<int>("Count"), 3);
    EXPECT_EQ(g.graph()->currentStateName(), "Lost");
    eng().frames(29);
    EXPECT_EQ(g.graph()->currentStateName(), "Lost");  // its wait of 30 frames is not over
    eng().frames(2);
    EXPECT_FALSE(g.isRunning());  // reached the final state and stopped
    EXPECT_EQ(g.graph()->status(), StateMachine::Status::Idle);

    g.startBehaviour();
    g.blackboard()->set("Alarm", true);
    eng().frame();
    EXPECT_EQ(g.graph()->currentStateName(), "Alarmed");
    eng().frame();  // any-state transitions do not re-enter the running state
    EXPECT_EQ(g.graph()->currentStateName(), "Alarmed");
}

TEST_F(BehaviourTest, SubStateMachinesAndRandomChoice) {
    write("Behaviour/Combo", R"({"start": "One", "states": [
        {"name": "One", "actions": [{"type": "Wait", "waitTime": 0.1}], "transitions": [{"to": "Two"}]},
        {"name": "Two", "actions": [{"type": "Wait", "waitTime": 0.1}], "transitions": [{"to": "End"}]},
        {"name": "End", "final": true}]})");
    write("Behaviour/Outer", R"({"start": "Pick", "variables": {"Left": 0, "Right": 0}, "states": [
        {"name": "Pick", "random": true, "transitions": [{"to": "Left"}, {"to": "Right"}]},
        {"name": "Left", "actions": [{"type": "SetInt", "target": {"bind": "Left"}, "value": 1, "operation": "add"}],
         "transitions": [{"to": "Attack"}]},
        {"name": "Right", "actions": [{"type": "SetInt", "target": {"bind": "Right"}, "value": 1, "operation": "add"}],
         "transitions": [{"to": "Attack"}]},
        {"name": "Attack", "graph": "Combo", "transitions": [{"to": "Pick", "on": "success"}]}]})");
    Random::seed(7);
    GraphOwner& g = owner(make("Orc"), "Outer");
    g.startBehaviour();
    EXPECT_EQ(g.graph()->currentStatePath(), "Pick");
    eng().frame();  // Pick, Left or Right and into the combo in one frame
    EXPECT_EQ(g.graph()->currentStatePath(), "Attack/One");
    eng().frames(6);
    EXPECT_EQ(g.graph()->currentStatePath(), "Attack/Two");
    eng().frames(6);
    EXPECT_EQ(g.graph()->currentStatePath(), "Attack/One");  // the combo finished: picked again
    eng().frames(12 * 40);
    const int left = g.blackboard()->get<int>("Left"), right = g.blackboard()->get<int>("Right");
    // One combo is two waits of 6 frames. One pick came in the first frame, one when the first
    // combo finished and one in each of the 40 further rounds of 12 frames: 1 + 1 + 40 = 42.
    EXPECT_EQ(left + right, 42);
    // An even split would give 21 each. The bound is loose, but a choice stuck on one side would
    // leave the other at 0.
    EXPECT_GT(left, 8);
    EXPECT_GT(right, 8);
}

TEST_F(BehaviourTest, BadGraphsAreLoggedAndSurvived) {
    // Five mistakes in one graph: an unknown start state, task type, task field, transition target
    // and condition type.
    write("Behaviour/Broken", R"({"start": "Nowhere", "states": [
        {"name": "A", "actions": [{"type": "NoSuchTask"}, {"type": "Wait", "colour": 3}],
         "transitions": [{"to": "Missing"}, {"to": "A", "conditions": [{"type": "NoSuchCheck"}]}]}]})");
    int errors = 0;
    Log::setListener([&](LogLevel level, std::string_view) { errors += level != LogLevel::Info; });
    GraphOwner& broken = owner(make("A"), "Broken");
    GraphOwner& missing = owner(make("B"), "NotThere");
    // The listener refers to the local count, so it is removed before the test ends. Removing it
    // before the start means that only load messages are counted.
    Log::setListener(nullptr);
    EXPECT_GE(errors, 5);
    broken.startBehaviour();
    missing.startBehaviour();
    eng().frames(5);
    // A graph with faulty parts still runs despite its unknown start state; a graph that was never
    // written has nothing to run.
    EXPECT_TRUE(broken.isRunning());
    EXPECT_FALSE(missing.isRunning());
}

// A chase-and-strike loop against a target that keeps walking away: the graph walks the
// enemy to the target, strikes when it is near, waits, and chases again.
TEST_F(BehaviourTest, AGraphRunsAChaseAndStrikeLoopAgainstAMovingTarget) {
    write("Behaviour/Chaser", R"({"start": "Chase", "variables": {"Hits": 0},
        "states": [
          {"name": "Chase", "actions": [{"type": "MoveToGameObject", "target": {"bind": "Character"},
                                         "speed": 3.5, "keepDistance": 0.3}],
           "transitions": [{"to": "Strike", "on": "success"}]},
          {"name": "Strike", "actions": [{"type": "SetInt", "target": {"bind": "Hits"}, "value": 1, "operation": "add"},
                                         {"type": "Probe", "name": "strike", "frames": 1},
                                         {"type": "Wait", "waitTime": 0.5}],
           "transitions": [{"to": "Chase", "on": "finish"},
                           {"to": "Chase", "conditions": [{"type": "CheckDistance", "target": {"bind": "Character"},
                                                           "op": ">", "distance": 2.5}]}]}]})");
    GameObject& ground = make("Ground");
    auto& src = ground.addComponent<NavMeshSource>();
    // The box is 0.2 high with its centre at -0.1, so its top lies at y = 0, where both characters
    // stand. In x it reaches from -20 to 20, which covers the walk from -16 to 6.
    src.center = {0, -0.1f, 0};
    src.size = {40, 0.2f, 12};
    make("Navigation").addComponent<NavMeshSurface>();
    GameObject& hero = make("Hero");
    hero.transform().setPosition({-6, 0, 0});
    GameObject& enemy = make("Goblin");
    enemy.transform().setPosition({-16, 0, 0});
    auto& agent = enemy.addComponent<NavMeshAgent>();
    agent.setStoppingDistance(1.0f);
    GraphOwner& g = owner(enemy, "Chaser", R"({"variables": {"Character": {"type": "GameObject", "value": "/Hero"}}})");
    eng().frame();
    g.startBehaviour();

    std::vector<float> strikeDistances;
    // Index of the first log entry not yet looked at, so a strike is measured once, in the frame
    // it began.
    std::size_t seen = 0;
    for (int i = 0; i < 60 * 12; ++i) {
        // The hero walks east at 1.5 units a second, then comes back.
        const float t = static_cast<float>(i) / 60.0f;
        // At 8 seconds the hero is at -6 + 12 = 6 and turns; after 12 seconds it is back near 0.
        hero.transform().setPosition({-6 + 1.5f * (t < 8 ? t : 16 - t), 0, 0});
        eng().frame();
        for (; seen < Probe::calls.size(); ++seen)
            if (Probe::calls[seen] == "strike.start")
                strikeDistances.push_back(distance(enemy.transform().position(), hero.transform().position()));
    }
    EXPECT_GE(g.blackboard()->get<int>("Hits"), 4);
    EXPECT_EQ(static_cast<int>(strikeDistances.size()), g.blackboard()->get<int>("Hits"));
    // Strike is entered only when the chase succeeds. The bound is above the stopping distance of
    // 1.0 and the keepDistance of 0.3 added together.
    for (float d : strikeDistances) EXPECT_LT(d, 1.6f);
    EXPECT_EQ(g.graph()->status(), StateMachine::Status::Running);
}

}  // namespace
