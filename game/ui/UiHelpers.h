// Small interface helpers shared by the panels of every floor: finding a panel's parts by
// child path (a missing part is logged with the panel's path, and the panel carries on without
// it), the panel an element lies in, icons of the content registry on an image, and the state
// of a button (usable or not, with its label coloured to match).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Content.h"
#include "game/ui/Panel.h"

namespace game {

inline engine::GameObject* FindChild(engine::GameObject& root, std::string_view path) {
    engine::GameObject* o = root.find(path);
    if (!o) engine::Log::warning("Object: " + std::string(path) + " not founded under " + root.path());
    return o;
}

template <class T>
T* FindPart(engine::GameObject& root, std::string_view path) {
    engine::GameObject* o = FindChild(root, path);
    if (!o) return nullptr;
    T* part = o->getComponent<T>();
    if (!part) engine::Log::warning("Object: " + o->path() + " has not the expected component");
    return part;
}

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

// Shows an icon of the content registry ("Pumpkin", "IconFalgrim", "WarriorHit") on an
// interface image, sharing the registry's picture.
// Puts the icon named exactly `name` on `image` at its native size when `nativeSize`;
// false, with the "Icon: <name> not founded" warning, when the registry has none.
inline bool ShowIcon(engine::ui::Image& image, std::string_view name, bool nativeSize = false) {
    for (const auto& icon : Content::Icons()) {
        if (icon->name != name) continue;
        image.setSprite(icon);
        if (nativeSize) image.setNativeSize();
        return true;
    }
    Content::GetIcon(name);  // the registry's warning
    return false;
}

// Colours a button's label and makes it usable or not.
void SetButtonUsable(engine::ui::Button* button, bool usable);
// Whether the button is shown and cannot be used (a tap on it is answered with the reason).
bool Refused(const engine::ui::Button* button);
// Shows or hides an element (a null one is ignored).
void SetShown(engine::GameObject* object, bool shown);

}  // namespace game
