// Scene objects: a name, an active flag, a transform, ordered children and components.
// A scene owns its root objects, and each object owns its children and components.
// Destruction is queued and carried out at the end of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Creates an object under `parent`, or as a root of the active scene when parent is null.
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // Queues the object (with its children) or a component for destruction at the end of the frame.
    static void destroy(GameObject* object);
    static void destroy(Component* component);

    const std::string& name() const { return name_; }
    // Assigned in place: renaming a reused object to a name of the same length allocates nothing.
    void setName(std::string_view name) { name_.assign(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isDestroying() const { return destroying_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    // Moves the object under a new parent (null: a root of its scene). With
    // keepWorldPosition the world position, rotation and scale are kept.
    void setParent(GameObject* newParent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Finds a descendant by relative path ("BuyTab/ScrollView/Viewport/Content"), active or not.
    GameObject* find(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;
    // Full path from the root, for log messages.
    std::string path() const;

    // Survives scene loads.
    void dontDestroyOnLoad();

    // Moves on whenever any object is attached or detached or gains or loses a component,
    // so that what a tree holds can be summed up once and kept until it changes.
    static std::uint64_t structureVersion() { return structureVersion_; }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T* getComponent() const;
    template <class T>
    void getComponents(std::vector<T*>& out) const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    std::size_t componentCount() const { return components_.size(); }
    Component& componentAt(std::size_t i) const { return *components_[i]; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class ComponentLifecycle;
    friend class Transform;
    friend class Templates;

    void attachComponent(Component& component);
    // Takes a destroyed component out of the list (its owner goes with it).
    std::unique_ptr<Component> removeComponent(Component& component);
    // getComponent remembers its last answers per type, none included: the interface
    // looks the same few kinds up on every element every frame, and a dynamic_cast over
    // the list is dear. Any change to the list forgets them.
    void rememberLookup(const std::type_info* type, void* found) const;
    void forgetLookups();
    void refreshActiveInHierarchy(bool parentActive);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> detach();
    void attachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    // Links a detached tree to its new place without waking it (Templates::wake does that).
    void attachToAsleep(GameObject* parent, Scene* scene);
    // Deep copy of this tree as a new child of `parent`.
    GameObject& copyInto(GameObject& parent) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;  // owner (or null when a scene root)
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    static inline std::uint64_t structureVersion_ = 1;
    static constexpr std::size_t kLookupSlots = 8;
    mutable const std::type_info* lookupTypes_[kLookupSlots] = {};
    mutable void* lookupFound_[kLookupSlots] = {};  // the T* found, or null for none
    mutable std::uint8_t lookupNext_ = 0;            // the slot to overwrite next
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::getComponent() const {
    const std::type_info* type = &typeid(T);
    for (std::size_t i = 0; i < kLookupSlots; ++i)
        if (lookupTypes_[i] == type) return static_cast<T*>(lookupFound_[i]);
    T* found = nullptr;
    for (const auto& c : components_)
        if ((found = dynamic_cast<T*>(c.get()))) break;
    rememberLookup(type, const_cast<void*>(static_cast<const void*>(found)));
    return found;
}

template <class T>
void GameObject::getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents(out);
    for (const auto& child : children_) child->getComponentsInChildren(out, includeInactive);
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

#include "engine/core/Component.h"
