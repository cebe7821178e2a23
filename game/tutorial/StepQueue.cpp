#include "game/tutorial/StepQueue.h"

namespace game {

void StepQueue::AddToQueue(const StepFactory& factory) {
    engine::Handle<StepQueue> self(this);
    _queue.push_back(factory([self](bool state) {
        if (StepQueue* queue = self.get()) queue->OnCallback(state);
    }));
}

void StepQueue::NextStep() {
    if (mRunning || _queue.empty()) return;
    engine::Routine step = std::move(_queue.front());
    _queue.pop_front();
    mRunning = true;
    // The step runs at once up to its first wait (and may already be done then).
    startRoutine(std::move(step));
}

void StepQueue::OnCallback(bool state) {
    mRunning = false;
    if (state && !_queue.empty()) {
        NextStep();
        return;
    }
    // Copies: a callback may take itself (or the others) off.
    const Callbacks callbacks = state ? mCompleted : mFailed;
    run(callbacks);
}

int StepQueue::add(Callbacks& list, Callback callback) {
    list.emplace_back(mNextId, std::move(callback));
    return mNextId++;
}

void StepQueue::remove(Callbacks& list, int id) {
    std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void StepQueue::run(const Callbacks& list) {
    for (const auto& [id, callback] : list)
        if (callback) callback();
}

}  // namespace game
