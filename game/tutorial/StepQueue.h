// A component that runs timed routines one after another: the steps of a scripted sequence.
// A derived class fills the queue (InitializeQueue); each step is made by a factory that is
// given the queue's completion callback, and the step calls it when it is done: true moves
// on to the next step, or runs the completed callbacks after the last; false runs the failed
// callbacks and stops the queue.
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

class StepQueue : public engine::Component {
public:
    using Completion = std::function<void(bool)>;
    using StepFactory = std::function<engine::Routine(Completion)>;
    using Callback = std::function<void()>;

    StepQueue() = default;
    StepQueue(const StepQueue& other) : engine::Component(other) {}

    // Makes the step at once (it does not run yet) and appends it to the queue.
    void AddToQueue(const StepFactory& factory);
    void StartQueue() { NextStep(); }
    // Starts the next queued step unless one is running.
    void NextStep();
    // The completion callback the steps are given.
    void OnCallback(bool state);

    // Callbacks run when the last step succeeded, or when a step failed; the number returned
    // takes the callback off again.
    int AddQueueCompleted(Callback callback) { return add(mCompleted, std::move(callback)); }
    int AddQueueFailed(Callback callback) { return add(mFailed, std::move(callback)); }
    void RemoveQueueCompleted(int id) { remove(mCompleted, id); }
    void RemoveQueueFailed(int id) { remove(mFailed, id); }

    bool StepRunning() const { return mRunning; }
    std::size_t QueuedSteps() const { return _queue.size(); }

protected:
    virtual void InitializeQueue() = 0;

private:
    using Callbacks = std::vector<std::pair<int, Callback>>;
    int add(Callbacks& list, Callback callback);
    static void remove(Callbacks& list, int id);
    static void run(const Callbacks& list);

    std::deque<engine::Routine> _queue;
    bool mRunning = false;
    Callbacks mCompleted, mFailed;
    int mNextId = 1;
};

}  // namespace game
