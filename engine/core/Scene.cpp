#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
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
    const Json* desc = engine.resources().json("Scenes/" + name);
    bool ok = true;
    if (!desc) {
        Log::error("Scene not found: " + name);
        ok = false;
    } else if (auto objects = desc->find("objects"); objects != desc->end() && objects->is_array()) {
        // Build every object first, then wake them in order, so a component's awake can
        // find any other object of the scene.
        std::vector<Handle<GameObject>> built;
        for (const Json& o : *objects) built.emplace_back(Templates::buildAsleep(o, nullptr, *active_));
        for (auto& h : built)
            if (GameObject* o = h.get()) Templates::wake(*o);
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].second(*active_);
    return ok;
}

void SceneManager::applyPending() {
    if (pending_.empty()) return;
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
