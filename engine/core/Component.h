// Base of every behaviour attached to a scene object, with the fixed set of lifecycle hooks:
//   awake       once, when the object is first active in the hierarchy
//   onEnable    each time the component becomes active and enabled
//   start       once, before the component's first update
//   update      every frame, in the update phase
//   lateUpdate  every frame, after the timed routines
//   onDisable   each time it stops being active and enabled (also before destruction)
//   onDestroy   once, when the object or component is destroyed at the end of a frame
// Components may also start timed routines (engine/core/Routine.h), which stop when the
// object is deactivated or destroyed.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    // Reads authored properties (scene and template files). Unknown names are ignored.
    virtual void load(const Json& /*props*/) {}

    // Timed routines owned by this component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle& handle);
    void stopAllRoutines();

    // Shortcuts to the owning object's components.
    template <class T>
    T* getComponent() const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLifecycle;

    GameObject* owner_ = nullptr;  // the object that owns this component
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable was called and onDisable is still due
    bool destroying_ = false;
    int updateSlot_ = -1;  // index in the engine's update list, -1 when not listed
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}
}  // namespace engine
