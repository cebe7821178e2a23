// Timing and logging tasks.
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class WaitTask : public ActionTask {
    Parameter<float> waitTime_{1.0f};
    Parameter<bool> success_{true};
    void declare(TaskParameters& p) override {
        p.add("waitTime", waitTime_);
        p.add("success", success_);
    }
    void onUpdate() override {
        // The starting frame checks with elapsed time 0, so a waitTime of 0 ends at once.
        // Otherwise the wait ends on the first frame at or past the time: 1.0 with steps of 0.3
        // ends on the fourth tick, at 1.2.
        if (elapsedTime() >= waitTime_.value()) endAction(success_.value());
    }
};

class LogMessage : public ActionTask {
    Parameter<std::string> message_;
    void declare(TaskParameters& p) override { p.add("message", message_); }
    void onExecute() override {
        Log::info(message_.value());
        endAction(true);
    }
};

}  // namespace

void registerFlowTasks() {
    TaskTypes::addAction<WaitTask>("Wait");
    TaskTypes::addAction<LogMessage>("Log");
}

}  // namespace engine
