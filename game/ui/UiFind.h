// Looking up the parts of a panel by child path when the panel is created. A missing part
// is logged with the panel's path, and the panel carries on without it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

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

}  // namespace game
