/*
 * Maintains the object tree: who owns whom, which scene an object is in, and whether it is active
 * in the hierarchy. A parent's child list, or the scene's root list, owns the object, and moves
 * pass that ownership through detach and then attachTo. These two run no lifecycle hooks;
 * setActive and setParent compare the active state before and after, and call the lifecycle only
 * when it changed. Destruction is just queued here and carried out by the engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go with their owner; the lifecycle hooks already ran.
    forgetLookups();
    children_.clear();
    components_.clear();
}

// The object is attached before it is returned, so its scene and active state are set when
// components are added. Without a parent it becomes a root of the active scene, which needs a
// living engine.
GameObject& GameObject::create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    if (parent) {
        ref.attachTo(parent, parent->scene_, std::move(object));
    } else {
        Scene& scene = Engine::get().scenes().active();
        ref.attachTo(nullptr, &scene, std::move(object));
    }
    return ref;
}

// The object stays in the tree and usable until the engine flushes its queue. Null, or an object
// already being destroyed, is ignored.
void GameObject::destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    Engine::get().queueDestroy(*object);
}

void GameObject::destroy(Component* component) {
    if (!component || component->destroying_) return;
    Engine::get().queueDestroy(*component);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    const bool was = activeInHierarchy_;
    // Flags are updated through the whole subtree before any hook runs, so hooks see the final
    // state.
    refreshActiveInHierarchy(parentActive);
    // Under an inactive parent, setActive(true) changes only activeSelf_: the object was inactive
    // in the hierarchy and still is, so no hooks run.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_) ComponentLifecycle::activateTree(*this);
    else ComponentLifecycle::deactivateTree(*this);
}

void GameObject::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto& c : children_) c->refreshActiveInHierarchy(activeInHierarchy_);
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = siblingIndex();
    if (from < 0) return;
    // The index is the final position, counted with the object already taken out. In [A, B, C, D],
    // moving A to 2 gives [B, C, A, D]; an index of 9 is cut to 3 and puts it last.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    setSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Walks down one name at a time, taking the first child that matches, active or not. It does not
// go back to try a later sibling of the same name. Empty parts are skipped, so "/A//B/" finds the
// same object as "A/B", while an empty path or "/" gives null.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Hands ownership to the caller: dropping the result frees the object and its whole tree. parent_
// and scene_ keep their old values until attachTo sets them.
std::unique_ptr<GameObject> GameObject::detach() {
    ++structureVersion_;
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == this) {
            auto self = std::move(*it);
            list.erase(it);
            return self;
        }
    throw std::logic_error("scene object " + name_ + " is not in its parent's list");
}

void GameObject::attachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    ++structureVersion_;
    parent_ = parent;
    setSceneRecursive(scene);
    if (parent) parent->children_.push_back(std::move(self));
    else scene->roots_.push_back(std::move(self));
    // Only the flags are refreshed. A caller whose move can change the active state must run the
    // hooks itself, as setParent does.
    refreshActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

// Sets the links and the scene but leaves the parent's child list and the active flags alone, so
// the object is not yet owned by its new parent.
void GameObject::attachToAsleep(GameObject* parent, Scene* scene) {
    ++structureVersion_;
    parent_ = parent;
    setSceneRecursive(scene);
}

GameObject& GameObject::copyInto(GameObject& parent) const {
    GameObject& copy = create(name_, &parent);
    copy.activeSelf_ = activeSelf_;
    copy.transform_.setLocalPosition(transform_.localPosition());
    copy.transform_.setLocalRotation(transform_.localRotation());
    copy.transform_.setLocalScale(transform_.localScale());
    for (const auto& c : components_)
        if (auto clone = ComponentTypes::clone(*c)) copy.addComponent(std::move(clone));
    for (const auto& child : children_) child->copyInto(copy);
    return copy;
}

void GameObject::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // Such a move would make a cycle that no root owns, and the walks up through parent_ would
    // never end.
    if (newParent == this || (newParent && newParent->isChildOf(*this)))
        throw std::logic_error("cannot move " + name_ + " under its own descendant");
    // World values depend on the current parent, so they are read before the object is detached.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    const bool wasActive = activeInHierarchy_;
    // With no new parent the object becomes a root of the scene it is already in.
    Scene* targetScene = newParent ? newParent->scene_ : scene_;
    auto self = detach();
    attachTo(newParent, targetScene, std::move(self));
    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        const Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        // The local scale is the world scale divided by the new parent's: 6 under a parent scaled
        // by 2 gives 3. A parent axis of 0 gives 0, avoiding a division by zero.
        transform_.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                  ps.z != 0 ? worldScale.z / ps.z : 0});
    }
    // Hooks run last, when the parent, the scene and the transform are all in place.
    if (wasActive != activeInHierarchy_) {
        if (activeInHierarchy_) ComponentLifecycle::activateTree(*this);
        else ComponentLifecycle::deactivateTree(*this);
    }
}

// Moves the whole tree that holds this object, since only roots sit in a scene's list. The root
// has no parent before or after, so its active state does not change and no hooks are needed.
void GameObject::dontDestroyOnLoad() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = Engine::get().scenes().persistent();
    if (root->scene_ == &persistent) return;
    auto self = root->detach();
    root->attachTo(nullptr, &persistent, std::move(self));
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = this;
    components_.push_back(std::move(component));
    // A remembered result may be out of date now that the set of components has changed. It is
    // dropped before the lifecycle call below, whose hooks may look components up.
    forgetLookups();
    ++structureVersion_;
    attachComponent(ref);
    return ref;
}

// Runs no hooks and returns ownership, so ignoring the result frees the component, as the engine's
// flush does after its hooks. The result is null when the component is not on this object.
std::unique_ptr<Component> GameObject::removeComponent(Component& component) {
    std::unique_ptr<Component> removed;
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == &component) {
            removed = std::move(*it);
            components_.erase(it);
            break;
        }
    forgetLookups();
    ++structureVersion_;
    return removed;
}

void GameObject::rememberLookup(const std::type_info* type, void* found) const {
    lookupTypes_[lookupNext_] = type;
    lookupFound_[lookupNext_] = found;
    // The slots are used in turn: after the last one the index returns to 0 and the oldest entry
    // is overwritten.
    lookupNext_ = static_cast<std::uint8_t>((lookupNext_ + 1) % kLookupSlots);
}

void GameObject::forgetLookups() {
    std::fill(std::begin(lookupTypes_), std::end(lookupTypes_), nullptr);
    std::fill(std::begin(lookupFound_), std::end(lookupFound_), nullptr);
    lookupNext_ = 0;
}

void GameObject::attachComponent(Component& component) {
    // On an inactive object the component is only stored, and no lifecycle call is made here.
    if (activeInHierarchy_) ComponentLifecycle::enable(component);
}

}  // namespace engine
