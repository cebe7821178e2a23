/*
 * Runs the frame loop and keeps the lists it works from: components to update, starts, destruction
 * and phase hooks. Code called from a frame may change these lists while they are being walked, so
 * removals leave a null or a mark, and queued work is swapped into a batch first. The lists are
 * tidied once nothing is walking them. Starts come before updates, and destruction before the
 * scene change.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    // Thrown before gEngine is touched, so the engine that already exists stays reachable.
    if (gEngine) throw std::logic_error("only one engine may exist at a time");
    gEngine = this;
    Time::reset();
    resources_ = std::make_unique<Resources>(config_.resourceRoots);
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
    updateList_.reserve(1024);
    startQueue_.reserve(256);
    startBatch_.reserve(256);
    destroyObjects_.reserve(64);
    destroyComponents_.reserve(64);
    destroyBatch_.reserve(64);
    destroyComponentBatch_.reserve(64);
}

Engine::~Engine() {
    // Tear the scenes down with their hooks while every service still exists.
    for (Scene* s : {&scenes_->active(), &scenes_->persistent()})
        for (std::size_t i = 0; i < s->rootCount(); ++i) GameObject::destroy(&s->root(i));
    // The loop above only queued the roots, which kept the root lists unchanged while they were
    // walked. The hooks run and the trees are freed here.
    flushDestroyed();
    routines_->clear();
    scenes_.reset();
    routines_.reset();
    for (auto& list : hooks_) list.clear();
    services_.clear();
    resources_.reset();
    // Cleared last, so destructors run by the resets above can still reach the engine through
    // get().
    gEngine = nullptr;
}

Engine& Engine::get() {
    if (!gEngine) throw std::logic_error("no engine exists");
    return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

int Engine::addHook(FramePhase phase, Hook hook) {
    const int id = nextHookId_++;
    hooks_[static_cast<int>(phase)].push_back(std::make_unique<HookEntry>(HookEntry{id, std::move(hook)}));
    return id;
}

void Engine::removeHook(int id) {
    // A hook may remove itself or another while hooks run: mark it, erase it afterwards.
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h->id == id) {
                h->removed = true;
                hooksRemoved_ = true;
            }
    // While hooks run, erasing would shift the entries under the loop in runHooks, so the last run
    // to finish does it.
    if (hooksRunning_ == 0) eraseRemovedHooks();
}

void Engine::eraseRemovedHooks() {
    if (!hooksRemoved_) return;
    hooksRemoved_ = false;
    for (auto& list : hooks_) std::erase_if(list, [](const std::unique_ptr<HookEntry>& h) { return h->removed; });
}

void Engine::runHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    ++hooksRunning_;
    // Hooks added while these run take their first turn in the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        HookEntry& h = *list[i];
        if (!h.removed) h.hook();
    }
    if (--hooksRunning_ == 0) eraseRemovedHooks();
}

// The slot stored in the component rejects a second listing and lets unlistForUpdate find the
// entry without a search.
void Engine::listForUpdate(Component& c) {
    if (c.updateSlot_ >= 0) return;
    c.updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&c);
}

void Engine::unlistForUpdate(Component& c) {
    if (c.updateSlot_ < 0) return;
    // The entry is nulled, not erased, so an update loop in progress neither skips a neighbour nor
    // visits one twice.
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    updateListDirty_ = true;
}

// Closes the gaps in place, keeps the order and renumbers the slots. [A, null, B] becomes [A, B],
// with B's slot going from 2 to 1.
void Engine::compactUpdateList() {
    if (!updateListDirty_) return;
    updateListDirty_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        c->updateSlot_ = static_cast<int>(out);
        updateList_[out++] = c;
    }
    updateList_.resize(out);
}

void Engine::queueStart(Component& c) { startQueue_.emplace_back(&c); }
void Engine::queueDestroy(GameObject& o) { destroyObjects_.emplace_back(&o); }
void Engine::queueDestroy(Component& c) { destroyComponents_.emplace_back(&c); }

void Engine::runStarts() {
    // Components enabled while starts run are started next frame, like everything
    // spawned during a frame.
    startBatch_.swap(startQueue_);
    for (auto& h : startBatch_) {
        Component* c = h.get();
        // A component that is disabled or inactive when its turn comes leaves the batch with
        // started_ still false, so it gets no updates until it is queued again and started.
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a start that throws is logged and not tried again.
        c->started_ = true;
        try {
            c->start();
        } catch (const std::exception& e) {
            Log::exception(e, "start of " + c->gameObject().path());
        }
    }
    startBatch_.clear();
}

void Engine::flushDestroyed() {
    // Destruction may queue more destruction (an onDestroy destroying another object):
    // repeat until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Requests made by the hooks below go into the emptied queues, leaving the batches being
        // walked unchanged. The outer loop picks them up in its next round.
        destroyBatch_.swap(destroyObjects_);
        destroyComponentBatch_.swap(destroyComponents_);
        for (auto& h : destroyComponentBatch_) {
            Component* c = h.get();
            if (!c || c->destroying_) continue;
            // Set before the hooks run, so destroying the component again from its own onDestroy
            // does nothing.
            c->destroying_ = true;
            ComponentLifecycle::destroyComponent(*c);
            c->gameObject().removeComponent(*c);  // the component is freed here
        }
        // Objects follow the single components, so a component queued along with its object is
        // already gone when the tree is destroyed.
        for (auto& h : destroyBatch_) {
            GameObject* o = h.get();
            if (!o || o->destroying_) continue;
            ComponentLifecycle::destroyTree(*o);
            o->detach();  // the returned owner goes out of scope here and frees the tree
        }
        destroyBatch_.clear();
        destroyComponentBatch_.clear();
    }
    compactUpdateList();
}

void Engine::frame(double realDelta) {
    // A negative delta selects the fixed step: frame() passes -1 and by default advances 1/60
    // second. A delta of 0 is passed on as it is.
    Time::advance(realDelta < 0 ? config_.fixedStep : realDelta);

    runHooks(FramePhase::Input);

    runStarts();
    // Counted after the starts, so components listed during the updates are not reached by this
    // loop.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_) continue;
        try {
            c->update();
        } catch (const std::exception& e) {
            Log::exception(e, "update of " + c->gameObject().path());
        }
    }

    routines_->stepFrame();

    // Counted again, because updates and routines may have listed more. Those not yet started are
    // skipped by the started_ check below.
    const std::size_t lateCount = updateList_.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_) continue;
        try {
            c->lateUpdate();
        } catch (const std::exception& e) {
            Log::exception(e, "lateUpdate of " + c->gameObject().path());
        }
    }

    runHooks(FramePhase::Tweens);
    runHooks(FramePhase::Camera);
    runHooks(FramePhase::Draw);

    routines_->stepEndOfFrame();
    runHooks(FramePhase::EndOfFrame);

    flushDestroyed();
    scenes_->applyPending();
    // The scene change may unlist more components after flushDestroyed has compacted the list, so
    // it is compacted again before the next frame.
    compactUpdateList();
}

void Engine::frames(int count) {
    // A quit requested during a frame lets that frame finish, then ends the loop.
    for (int i = 0; i < count && !quitRequested_; ++i) frame();
}

}  // namespace engine
