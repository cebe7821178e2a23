// Components created from data by class name ("ManagerUI", "Camera"), and copied when a
// live object is instantiated. Every component type that appears in content, or that is
// on an object that gets copied, registers here once at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

class ComponentTypes {
public:
    template <class T>
    static void add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        Entry e;
        e.name = std::move(name);
        if constexpr (std::is_default_constructible_v<T>) e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (std::is_copy_constructible_v<T>)
            e.clone = [](const Component& c) { return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c))); };
        addEntry(std::type_index(typeid(T)), std::move(e));
    }

    // A new component of the named type, or nullptr (logged) when the name is unknown.
    static std::unique_ptr<Component> create(std::string_view name);
    // A copy of a component, or nullptr (logged) when its type cannot be copied.
    static std::unique_ptr<Component> clone(const Component& component);
    // The registered name of a component's type, or its C++ type name.
    static std::string nameOf(const Component& component);
    static bool known(std::string_view name);

private:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<std::unique_ptr<Component>(const Component&)> clone;
    };
    static void addEntry(std::type_index type, Entry entry);
};

}  // namespace engine
