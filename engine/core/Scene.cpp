/*
 * Finds objects by path and swaps the active scene. A requested name waits in pending_ until
 * applyPending hands it to loadNow, which destroys the old roots, opens a new scene, builds the
 * described objects asleep, wakes them and then calls the listeners. The persistent scene takes no
 * part in unloading, and a lookup reaches it only when the active scene has no match.
 */
#include "engine/core/Scene.h"

#include "engine/core/ContentProblems.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Templates.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Roots may share a name: for "CanvasInterface/PanelTop" a root CanvasInterface that has no
    // PanelTop does not end the search, and the next root of that name is tried.
    for (const auto& r : roots_)
        if (r->name() == first) {
            if (slash == std::string_view::npos) return r.get();
            if (GameObject* found = r->find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("(none)")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::load(std::string name) { pending_ = std::move(name); }

void SceneManager::unloadActive() {
    Engine& engine = Engine::get();
    for (std::size_t i = 0; i < active_->roots_.size(); ++i) GameObject::destroy(active_->roots_[i].get());
    engine.flushDestroyed();
}

Scene& SceneManager::openEmpty(std::string name) {
    unloadActive();
    active_ = std::make_unique<Scene>(std::move(name));
    return *active_;
}

bool SceneManager::loadNow(const std::string& name) {
    unloadActive();
    active_ = std::make_unique<Scene>(name);
    Engine& engine = Engine::get();
    const std::string source = "Scenes/" + name;
    const Json* desc = engine.resources().json(source);
    lastLoadProblem_.clear();
    const Json* objects = nullptr;
    if (!desc) {
        lastLoadProblem_ = engine.resources().exists(source) ? "Scene " + name + " cannot be read: its file is broken"
                                                             : "Scene not found: " + name;
    } else if (auto it = desc->find("objects"); !desc->is_object() || it == desc->end() || !it->is_array()) {
        lastLoadProblem_ = "Scene " + name + ": \"objects\" must be an array of object descriptions";
    } else {
        objects = &*it;
    }
    if (!lastLoadProblem_.empty()) ContentProblems::report(lastLoadProblem_);
    if (objects) {
        // Build every object first, then wake them in order, so a component's awake can
        // find any other object of the scene.
        std::vector<Handle<GameObject>> built;
        // Handles are kept because waking one object can run code that destroys a later one; such
        // an object is then skipped.
        for (const Json& o : *objects) built.emplace_back(Templates::buildAsleep(o, nullptr, *active_, source));
        for (auto& h : built)
            if (GameObject* o = h.get()) Templates::wake(*o);
    }
    // Listeners are called after a failed load too, and get the empty scene opened under that
    // name.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(*active_);
    return lastLoadProblem_.empty();
}

void SceneManager::applyPending() {
    if (pending_.empty()) return;
    // The name is taken out and pending_ cleared before loading, so a load() asked for by an awake
    // or a listener is kept for the next call instead of being wiped.
    const std::string name = std::move(pending_);
    pending_.clear();
    loadNow(name);
}

GameObject* SceneManager::find(std::string_view path) const {
    if (GameObject* o = active_->find(path)) return o;
    return persistent_->find(path);
}

int SceneManager::addLoadedListener(LoadedListener listener) {
    const int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::removeLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

}  // namespace engine
