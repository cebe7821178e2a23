// Blackboards: per-object stores of named, typed variables that behaviour graphs and the
// game read and write ("IsFrozen", "Character", "Damage").
//
// Authored as a component:
//   { "type": "Blackboard", "variables": {
//       "IsFrozen": false,                      // bool
//       "Hits": 0,                              // int
//       "Damage": 6.0,                          // float (written with a decimal point)
//       "Home": [1, 0, 2],                      // vector
//       "Name": "Goblin",                       // string
//       "Character": {"type": "GameObject", "value": null},
//       "Arrow": {"type": "GameObject", "value": "ArrowPivot"},   // a child path, "self",
//                                                                // or "/Scene/Path" in the scene
//       "Effects": {"type": "GameObjectList", "value": ["Fx1", "Fx2"]},
//       "Speed": {"type": "float", "value": 4} } }
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class VariableType { Bool, Int, Float, String, Vector3, GameObject, GameObjectList };

using ObjectList = std::vector<Handle<GameObject>>;
using VariableValue = std::variant<bool, int, float, std::string, Vec3, Handle<GameObject>, ObjectList>;

// The type a C++ value is stored as.
template <class T>
constexpr VariableType variableTypeOf() {
    if constexpr (std::is_same_v<T, bool>) return VariableType::Bool;
    else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) return VariableType::Int;
    else if constexpr (std::is_same_v<T, float>) return VariableType::Float;
    else if constexpr (std::is_same_v<T, std::string>) return VariableType::String;
    else if constexpr (std::is_same_v<T, Vec3>) return VariableType::Vector3;
    else if constexpr (std::is_same_v<T, Handle<GameObject>>) return VariableType::GameObject;
    else {
        static_assert(std::is_same_v<T, ObjectList>, "not a blackboard type");
        return VariableType::GameObjectList;
    }
}

VariableValue defaultValue(VariableType type);
const char* variableTypeName(VariableType type);
bool parseVariableType(std::string_view name, VariableType& out);

// Converts between stored values where that makes sense (int and float, enums as int);
// false when the types do not fit.
template <class T>
bool convertValue(const VariableValue& from, T& out) {
    if constexpr (std::is_enum_v<T>) {
        int i;
        if (!convertValue(from, i)) return false;
        out = static_cast<T>(i);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        if (auto* i = std::get_if<int>(&from)) return out = *i, true;
        if (auto* f = std::get_if<float>(&from)) return out = static_cast<int>(*f), true;
        return false;
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* f = std::get_if<float>(&from)) return out = *f, true;
        if (auto* i = std::get_if<int>(&from)) return out = static_cast<float>(*i), true;
        return false;
    } else {
        if (auto* v = std::get_if<T>(&from)) return out = *v, true;
        return false;
    }
}

class Blackboard : public Component {
public:
    struct Variable {
        std::string name;
        VariableType type = VariableType::Bool;
        VariableValue value = false;
        std::string path;          // authored object path, resolved on first read
        bool pathPending = false;
    };

    Blackboard() = default;
    Blackboard(const Blackboard& other);

    void load(const Json& props) override;

    bool has(std::string_view name) const { return find(name) != nullptr; }
    Variable* find(std::string_view name);
    const Variable* find(std::string_view name) const;
    const std::vector<Variable>& variables() const { return variables_; }

    // Adds a variable (or changes the type of an existing one, resetting its value).
    Variable& add(std::string name, VariableType type);

    // The value as T; `fallback` when missing or of another kind.
    template <class T>
    T get(std::string_view name, T fallback = T{}) const {
        const Variable* v = find(name);
        if (!v) return fallback;
        resolve(*const_cast<Variable*>(v));
        T out;
        return convertValue(v->value, out) ? out : fallback;
    }

    // Writes a value; a missing variable is added with T's type. False (and nothing
    // written) when the variable exists with a type T cannot go into.
    template <class T>
    bool set(std::string_view name, const T& value) {
        Variable* v = find(name);
        if (!v) v = &add(std::string(name), variableTypeOf<T>());
        return assign(*v, value);
    }

    template <class T>
    static bool assign(Variable& v, const T& value) {
        using Stored = std::decay_t<decltype(toStored(value))>;
        if constexpr (std::is_same_v<Stored, int> || std::is_same_v<Stored, float>) {
            // Numbers go into int and float variables alike.
            if (v.type == VariableType::Int) v.value.template emplace<int>(static_cast<int>(toStored(value)));
            else if (v.type == VariableType::Float) v.value.template emplace<float>(static_cast<float>(toStored(value)));
            else return false;
        } else {
            if (variableTypeOf<T>() != v.type) return false;
            v.value.template emplace<Stored>(toStored(value));
        }
        v.pathPending = false;
        return true;
    }

    // Resolves an authored object path of a variable against this blackboard's object.
    void resolve(Variable& v) const;

private:
    template <class T>
    static auto toStored(const T& value) {
        if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
        else return value;
    }

    std::vector<Variable> variables_;
};

// Finds an object named by an authored reference: "self" (or empty: nothing), a path
// below `owner`, or "/Path" from the active scene's roots.
GameObject* resolveObjectPath(std::string_view path, GameObject& owner);

}  // namespace engine
