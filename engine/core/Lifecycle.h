// Drives the component lifecycle hooks in the order every component relies on.
// Internal to the engine; game code never calls it.
#pragma once

namespace engine {

class Component;
class GameObject;

class ComponentLifecycle {
public:
    // Wakes and enables the components of an object tree that is active in the hierarchy.
    static void activateTree(GameObject& root);
    // Disables the components of a tree that has just stopped being active.
    static void deactivateTree(GameObject& root);
    static void enable(Component& c);
    static void disable(Component& c);
    // onDisable (if due) and onDestroy for a whole tree, children first.
    static void destroyTree(GameObject& root);
    static void destroyComponent(Component& c);
};

}  // namespace engine
