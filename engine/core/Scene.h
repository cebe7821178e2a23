// Scenes: named sets of root objects, loaded from "Scenes/<name>" in content. Objects marked
// to survive scene loads live in a scene of their own that is never unloaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    // Room for the many loose objects of a fight (numbers, sparks, missiles) from the start.
    explicit Scene(std::string name) : name_(std::move(name)) { roots_.reserve(512); }
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t i) const { return *roots_[i]; }
    // Finds a root by name, or an object by path from a root ("CanvasInterface/PanelTop").
    GameObject* find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Templates;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }

    // Asks for a scene change; it happens at the end of the current frame.
    void load(std::string name);
    bool loadPending() const { return !pending_.empty(); }
    // Replaces the active scene at once: the old scene's objects are destroyed, the new one
    // is built from content and its objects are woken. Returns false (and reports the content
    // problem) when the scene file is missing or broken or has no "objects" array; an empty
    // scene of that name is opened then.
    bool loadNow(const std::string& name);
    // Why the last load failed; empty when it succeeded.
    const std::string& lastLoadProblem() const { return lastLoadProblem_; }
    // Opens a new empty scene (tests, tools).
    Scene& openEmpty(std::string name);
    void applyPending();

    // Finds an object by name or path in the active scene, then among the persistent objects.
    GameObject* find(std::string_view path) const;

    // Called after each scene has been built and woken.
    using LoadedListener = std::function<void(Scene&)>;
    int addLoadedListener(LoadedListener listener);
    void removeLoadedListener(int id);

private:
    void unloadActive();
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_;
    std::string lastLoadProblem_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
