/*
 * Keeps what is needed to create components by name and to copy or name them by their C++ type.
 * Registration fills three maps through addEntry, and the lookups only read them.
 */
#include "engine/core/ComponentTypes.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Tables {
    std::map<std::type_index, std::string> names;
    std::map<std::string, std::function<std::unique_ptr<Component>()>, std::less<>> creators;
    std::map<std::type_index, std::function<std::unique_ptr<Component>(const Component&)>> cloners;
};

// Built on first use, so a registration made during static initialisation finds the maps ready.
Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

void ComponentTypes::addEntry(std::type_index type, Entry entry) {
    Tables& t = tables();
    t.names[type] = entry.name;
    // A type without a default constructor has no creator: it can still be named or copied, but
    // create fails for it and known returns false.
    if (entry.create) t.creators[entry.name] = std::move(entry.create);
    if (entry.clone) t.cloners[type] = std::move(entry.clone);
}

std::unique_ptr<Component> ComponentTypes::create(std::string_view name) {
    Tables& t = tables();
    auto it = t.creators.find(name);
    if (it == t.creators.end()) {
        Log::error("Unknown component type: " + std::string(name));
        return nullptr;
    }
    return it->second();
}

std::unique_ptr<Component> ComponentTypes::clone(const Component& component) {
    Tables& t = tables();
    // typeid gives the object's actual class, so a derived type needs its own registration even
    // when its base has one.
    auto it = t.cloners.find(std::type_index(typeid(component)));
    if (it == t.cloners.end()) {
        Log::error("Component type cannot be copied: " + nameOf(component));
        return nullptr;
    }
    return it->second(component);
}

std::string ComponentTypes::nameOf(const Component& component) {
    Tables& t = tables();
    auto it = t.names.find(std::type_index(typeid(component)));
    return it == t.names.end() ? std::string(typeid(component).name()) : it->second;
}

bool ComponentTypes::known(std::string_view name) { return tables().creators.count(name) > 0; }

}  // namespace engine
