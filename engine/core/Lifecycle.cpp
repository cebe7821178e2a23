/*
 * Runs component hooks while keeping the flags that say which have already run. Activation goes
 * parent first and teardown children first, and both end in enable and disable for single
 * components. Hooks may change the tree or their own state, so flags are set before each call and
 * checked again after it.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Only exceptions derived from std::exception are logged and swallowed; others pass through to the
// caller.
template <class F>
void guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::exception(e, std::string(hook) + " of " + c.gameObject().path());
    }
}

}  // namespace

void ComponentLifecycle::enable(Component& c) {
    if (c.destroying_ || !c.owner_->activeInHierarchy()) return;
    if (!c.awoken_) {
        // Set before the call, so a nested enable does not wake the component twice and an awake
        // that throws is not retried.
        c.awoken_ = true;
        guarded(c, "awake", [&] { c.awake(); });
        // awake may have deactivated the object or disabled the component.
        if (!c.owner_->activeInHierarchy()) return;
    }
    // A disabled component still gets awake, but goes no further until it is enabled.
    if (!c.enabled_ || c.enableNotified_) return;
    c.enableNotified_ = true;
    guarded(c, "onEnable", [&] { c.onEnable(); });
    // If onEnable disabled the component, disable has already run; listing it now would leave a
    // disabled component receiving updates.
    if (!c.enableNotified_) return;
    Engine& engine = Engine::get();
    if (!c.started_) engine.queueStart(c);
    engine.listForUpdate(c);
}

void ComponentLifecycle::disable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    Engine& engine = Engine::get();
    engine.unlistForUpdate(c);
    guarded(c, "onDisable", [&] { c.onDisable(); });
}

void ComponentLifecycle::activateTree(GameObject& root) {
    if (!root.activeInHierarchy() || root.destroying_) return;
    // Components may add components or children while waking: walk by index.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        enable(*root.components_[i]);
        if (!root.activeInHierarchy()) return;
    }
    for (std::size_t i = 0; i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_) activateTree(child);
        if (!root.activeInHierarchy()) return;
    }
}

void ComponentLifecycle::deactivateTree(GameObject& root) {
    for (std::size_t i = 0; i < root.children_.size(); ++i) deactivateTree(*root.children_[i]);
    RoutineScheduler& routines = Engine::get().routines();
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        // Routines are stopped here for disabled components too, since disable returns early for
        // those.
        routines.stopAllOf(&c);
        disable(c);
    }
}

void ComponentLifecycle::destroyComponent(Component& c) {
    Engine::get().routines().stopAllOf(&c);
    disable(c);
    // A component that never woke gets no onDestroy.
    if (c.awoken_) guarded(c, "onDestroy", [&] { c.onDestroy(); });
}

void ComponentLifecycle::destroyTree(GameObject& root) {
    // Marked before any hook runs, so activateTree refuses this object if a hook tries to
    // reactivate it.
    root.destroying_ = true;
    for (std::size_t i = 0; i < root.children_.size(); ++i) destroyTree(*root.children_[i]);
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        c.destroying_ = true;
        destroyComponent(c);
    }
}

}  // namespace engine
