// The step queue under the lesson: steps run one after another, each when the one before
// says it is done; a step that fails stops the queue and runs the failure's callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/tutorial/StepQueue.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// Three steps that wait a frame each; the second reports `secondSucceeds`.
class ThreeSteps : public StepQueue {
public:
    std::vector<std::string> log;
    bool secondSucceeds = true;

protected:
    void InitializeQueue() override {
        for (int i = 1; i <= 3; ++i) AddToQueue([this, i](Completion done) { return Step(i, std::move(done)); });
    }

private:
    engine::Routine Step(int number, Completion done) {
        log.push_back("start " + std::to_string(number));
        co_await engine::NextFrame();
        log.push_back("end " + std::to_string(number));
        done(number != 2 || secondSucceeds);
    }

public:
    void Begin() {
        InitializeQueue();
        StartQueue();
    }
};

class StepQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = gametest::makeEngine({dir.root()});
        queue = &engine::GameObject::create("Lesson").addComponent<ThreeSteps>();
        completed = queue->AddQueueCompleted([this] { log("completed"); });
        queue->AddQueueFailed([this] { log("failed"); });
    }
    void log(const std::string& line) { queue->log.push_back(line); }

    gametest::TempContent dir;
    std::unique_ptr<engine::Engine> eng;
    ThreeSteps* queue = nullptr;
    int completed = 0;
};

TEST_F(StepQueueTest, StepsRunInOrderEachAfterTheOneBeforeIsDone) {
    queue->Begin();
    EXPECT_EQ(queue->log, (std::vector<std::string>{"start 1"}));
    queue->NextStep();  // one is running: nothing
    eng->frames(5);
    EXPECT_EQ(queue->log, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3", "completed"}));
    EXPECT_FALSE(queue->StepRunning());
}

TEST_F(StepQueueTest, AFailedStepStopsTheQueue) {
    queue->secondSucceeds = false;
    queue->RemoveQueueCompleted(completed);
    queue->Begin();
    eng->frames(5);
    EXPECT_EQ(queue->log, (std::vector<std::string>{"start 1", "end 1", "start 2", "end 2", "failed"}));
    EXPECT_EQ(queue->QueuedSteps(), 1u);
}

}  // namespace
}  // namespace game
