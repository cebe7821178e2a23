// Small interface helpers shared by the panels.
#pragma once

#include "engine/core/GameObject.h"
#include "game/ui/Panel.h"

namespace game {

struct ExtensionMethods {
    // The nearest ancestor of `element` (not the element itself) that carries a panel, or null.
    static Panel* GetParentPanel(const engine::GameObject& element) {
        for (engine::GameObject* o = element.parent(); o; o = o->parent())
            if (Panel* p = o->getComponent<Panel>()) return p;
        return nullptr;
    }
    // The nearest ancestor panel of exactly the class T, or null.
    template <class T>
    static T* GetParentPanelOf(const engine::GameObject& element) {
        Panel* p = GetParentPanel(element);
        return p && typeid(*p) == typeid(T) ? static_cast<T*>(p) : nullptr;
    }
};

}  // namespace game
