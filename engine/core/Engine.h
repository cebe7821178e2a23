// The engine object: owns the scenes, the timed routines and the frame loop.
// One exists at a time (the app creates it; tests create their own).
//
// Order inside a frame:
//   input -> updates (with start hooks first) -> timed routines -> late updates
//   -> tweens -> camera -> drawing -> end-of-frame routines -> destruction -> scene change
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;

enum class FramePhase { Input, Tweens, Camera, Draw, EndOfFrame, Count };

struct EngineConfig {
    bool headless = true;
    double fixedStep = 1.0 / 60.0;  // seconds per frame when headless
    std::vector<std::filesystem::path> resourceRoots;  // empty: the default content/ and assets/
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get();
    static bool exists();

    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    // Runs one frame. `realDelta` < 0 uses the fixed step.
    void frame(double realDelta = -1);
    // Runs `count` frames with the fixed step (tests and headless runs).
    void frames(int count);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    Resources& resources() { return *resources_; }

    // Phase hooks for engine systems (input, tweens, camera, renderer).
    using Hook = std::function<void()>;
    int addHook(FramePhase phase, Hook hook);
    void removeHook(int id);

    // Services: one object per type, owned by the engine (renderer, audio back end, input source).
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    T& setService(std::unique_ptr<T> s) {
        T& ref = *s;
        services_[std::type_index(typeid(T))] = std::shared_ptr<void>(std::move(s));
        return ref;
    }
    template <class T>
    void removeService() { services_.erase(std::type_index(typeid(T))); }

    // Settings the platform reads.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool screenNeverSleeps() const { return neverSleep_; }
    void setScreenNeverSleeps(bool v) { neverSleep_ = v; }

    // Bookkeeping used by the lifecycle.
    void listForUpdate(Component& c);
    void unlistForUpdate(Component& c);
    void queueStart(Component& c);
    void queueDestroy(GameObject& o);
    void queueDestroy(Component& c);
    // Carries out queued destruction now (end of frame, scene unload).
    void flushDestroyed();

    std::size_t updateListSize() const { return updateList_.size(); }

private:
    void runHooks(FramePhase phase);
    void runStarts();
    void compactUpdateList();

    EngineConfig config_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<Component*> updateList_;     // components to update; nulls are removed later
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> startBatch_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Handle<GameObject>> destroyBatch_;
    std::vector<Handle<Component>> destroyComponentBatch_;
    bool updateListDirty_ = false;
    struct HookEntry {
        int id;
        Hook hook;
        bool removed = false;  // removed while hooks ran: skipped, erased once they are done
    };
    void eraseRemovedHooks();
    // Entries live on the heap, so a hook that adds another never moves the one running.
    std::vector<std::unique_ptr<HookEntry>> hooks_[static_cast<int>(FramePhase::Count)];
    int hooksRunning_ = 0;
    bool hooksRemoved_ = false;
    int nextHookId_ = 1;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    int targetFrameRate_ = 60;
    bool neverSleep_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
