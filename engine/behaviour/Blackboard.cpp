/*
 * Keeps named variables in a plain vector, each pairing a VariableType with a variant that holds
 * the matching alternative. load turns authored JSON into variables through add, but keeps object
 * references as path text with pathPending set. The first read calls resolve, which looks the path
 * up from the owning object, so a reference may name an object that does not exist yet at load
 * time. Copying a blackboard puts such variables back into the pending state.
 */
#include "engine/behaviour/Blackboard.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The C++ type of each returned expression selects the variant alternative, so 0 and 0.0f are not
// interchangeable here: convertValue later asks the variant which type it holds.
VariableValue defaultValue(VariableType type) {
    switch (type) {
        case VariableType::Bool: return false;
        case VariableType::Int: return 0;
        case VariableType::Float: return 0.0f;
        case VariableType::String: return std::string();
        case VariableType::Vector3: return Vec3{};
        case VariableType::GameObject: return Handle<GameObject>();
        case VariableType::GameObjectList: return ObjectList();
    }
    return false;
}

const char* variableTypeName(VariableType type) {
    switch (type) {
        case VariableType::Bool: return "bool";
        case VariableType::Int: return "int";
        case VariableType::Float: return "float";
        case VariableType::String: return "string";
        case VariableType::Vector3: return "Vector3";
        case VariableType::GameObject: return "GameObject";
        case VariableType::GameObjectList: return "GameObjectList";
    }
    return "?";
}

// Matching is exact and case-sensitive ("Int" fails); on failure `out` is left untouched.
bool parseVariableType(std::string_view name, VariableType& out) {
    static const std::pair<const char*, VariableType> names[] = {
        {"bool", VariableType::Bool},       {"int", VariableType::Int},
        {"float", VariableType::Float},     {"string", VariableType::String},
        {"Vector3", VariableType::Vector3}, {"GameObject", VariableType::GameObject},
        {"GameObjectList", VariableType::GameObjectList}};
    for (auto& [n, t] : names)
        if (name == n) return out = t, true;
    return false;
}

// "self" is tested before the child lookup, so it wins over a child of that name. "/Team/Hero"
// loses its slash and is looked up as "Team/Hero" in the scenes.
GameObject* resolveObjectPath(std::string_view path, GameObject& owner) {
    if (path.empty()) return nullptr;
    if (path == "self") return &owner;
    if (path.front() == '/') return Engine::get().scenes().find(path.substr(1));
    return owner.find(path);
}

Blackboard::Blackboard(const Blackboard& other) : Component(other), variables_(other.variables_) {
    // Object references of a copy point into the copy: resolve the authored paths again.
    for (Variable& v : variables_)
        if (!v.path.empty()) {
            // The value is cleared as well, so the copy does not hold a handle to the original's
            // object while the path is pending. Variables without a path keep the copied value.
            v.pathPending = true;
            v.value = defaultValue(v.type);
        }
}

Blackboard::Variable* Blackboard::find(std::string_view name) {
    for (Variable& v : variables_)
        if (v.name == name) return &v;
    return nullptr;
}

const Blackboard::Variable* Blackboard::find(std::string_view name) const {
    for (const Variable& v : variables_)
        if (v.name == name) return &v;
    return nullptr;
}

// An existing variable of the same type keeps its value. The returned reference points into
// variables_, so adding another variable can invalidate it.
Blackboard::Variable& Blackboard::add(std::string name, VariableType type) {
    Variable* v = find(name);
    if (!v) {
        variables_.push_back(Variable{std::move(name), type, defaultValue(type), {}, false});
        return variables_.back();
    }
    if (v->type != type) {
        v->type = type;
        v->value = defaultValue(type);
        v->path.clear();
        v->pathPending = false;
    }
    return *v;
}

void Blackboard::resolve(Variable& v) const {
    if (!v.pathPending) return;
    // Cleared before the lookup, so a path that finds nothing is not searched for again on every
    // read.
    v.pathPending = false;
    if (v.type == VariableType::GameObject) {
        v.value = Handle<GameObject>(resolveObjectPath(v.path, gameObject()));
    } else if (v.type == VariableType::GameObjectList) {
        ObjectList list;
        std::string_view rest = v.path;
        // Splits the joined paths: "Fx1|Fx2" gives bar = 3, so "Fx1" is resolved and rest becomes
        // "Fx2"; then bar is npos, the whole rest is resolved and the loop ends. A path that finds
        // nothing still takes its place in the list.
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            list.emplace_back(resolveObjectPath(rest.substr(0, bar), gameObject()));
            rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        }
        v.value = std::move(list);
    }
}

// A variable is either an object with a "type" or a bare value whose type is inferred. A bad entry
// is logged and skipped, and the others still load.
void Blackboard::load(const Json& props) {
    auto vars = props.find("variables");
    if (vars == props.end() || !vars->is_object()) return;
    for (auto it = vars->begin(); it != vars->end(); ++it) {
        const Json* value = &*it;
        VariableType type;
        bool typed = false;
        if (it->is_object() && it->contains("type")) {
            const std::string typeName = (*it)["type"].is_string() ? (*it)["type"].get<std::string>() : "";
            if (!parseVariableType(typeName, type)) {
                Log::error("Blackboard variable " + it.key() + " has an unknown type " + typeName);
                continue;
            }
            typed = true;
            value = it->contains("value") ? &(*it)["value"] : nullptr;
        }
        if (!typed) {
            // The integer test must come before is_number, which is true for integers too: 6
            // becomes an int, 6.0 a float.
            if (it->is_boolean()) type = VariableType::Bool;
            else if (it->is_number_integer()) type = VariableType::Int;
            else if (it->is_number()) type = VariableType::Float;
            else if (it->is_string()) type = VariableType::String;
            else if (it->is_array() && it->size() == 3) type = VariableType::Vector3;
            else {
                Log::error("Blackboard variable " + it.key() + " needs a type");
                continue;
            }
        }
        Variable& v = add(it.key(), type);
        // Drops the path of an earlier load, which the list case below would otherwise append to.
        v.path.clear();
        v.pathPending = false;
        // Without a value, a new variable keeps its type's default and an existing one of the same
        // type keeps what it holds.
        if (!value || value->is_null()) continue;
        try {
            switch (type) {
                case VariableType::Bool: v.value = value->get<bool>(); break;
                case VariableType::Int: v.value = value->get<int>(); break;
                case VariableType::Float: v.value = value->get<float>(); break;
                case VariableType::String: v.value = value->get<std::string>(); break;
                case VariableType::Vector3: {
                    Vec3 p;
                    if (readVec3(*value, p)) v.value = p;
                    break;
                }
                case VariableType::GameObject:
                    v.path = value->get<std::string>();
                    v.pathPending = true;
                    break;
                case VariableType::GameObjectList:
                    for (const Json& e : *value) {
                        if (!v.path.empty()) v.path += '|';
                        v.path += e.get<std::string>();
                    }
                    v.pathPending = true;
                    break;
            }
        } catch (const nlohmann::json::exception&) {
            Log::error("Blackboard variable " + it.key() + " has a value that is not a " + variableTypeName(type));
        }
    }
}

}  // namespace engine
