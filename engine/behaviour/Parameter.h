// Task parameters: a constant authored with the task, or bound to a blackboard variable of
// the graph's owner, read as a typed value.
//
//   "Damage": 6.0                      a constant
//   "Damage": {"bind": "Damage"}       the owner's blackboard variable "Damage"
//   "Target": "self" / "Model/Hips"    object constants: the owner, a path below it,
//   "Target": "/Team/Hero"             or a path from the scene's roots
//
// Reading a bound parameter whose variable is missing gives the constant (a warning is
// logged once when the graph is bound).
#pragma once

#include <string>

#include "engine/behaviour/Blackboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"

namespace engine {

class ParameterBase {
public:
    virtual ~ParameterBase() = default;
    // Reads the authored form; false (logged by the caller) when it does not fit.
    virtual bool load(const Json& j) = 0;
    // Binds to the owner's blackboard and resolves object paths.
    virtual void bind(Blackboard* blackboard, GameObject& owner) = 0;
    const std::string& variableName() const { return variable_; }
    bool isBound() const { return !variable_.empty(); }

protected:
    bool loadBinding(const Json& j) {
        if (j.is_object() && j.contains("bind") && j["bind"].is_string()) {
            variable_ = j["bind"].get<std::string>();
            return true;
        }
        return false;
    }
    std::string variable_;
};

template <class T>
class Parameter : public ParameterBase {
public:
    Parameter() = default;
    Parameter(T value) : value_(std::move(value)) {}

    bool load(const Json& j) override {
        if (loadBinding(j)) return true;
        try {
            if constexpr (std::is_same_v<T, Handle<GameObject>>) {
                if (j.is_null()) return path_.clear(), true;
                path_ = j.get<std::string>();
                return true;
            } else if constexpr (std::is_same_v<T, ObjectList>) {
                paths_.clear();
                for (const Json& e : j) paths_.push_back(e.get<std::string>());
                return true;
            } else if constexpr (std::is_same_v<T, Vec3>) {
                return readVec3(j, value_);
            } else if constexpr (std::is_enum_v<T>) {
                value_ = static_cast<T>(j.get<int>());
                return true;
            } else {
                value_ = j.get<T>();
                return true;
            }
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }

    void bind(Blackboard* blackboard, GameObject& owner) override {
        blackboard_ = Handle<Blackboard>(blackboard);
        if constexpr (std::is_same_v<T, Handle<GameObject>>) {
            if (!path_.empty()) value_ = Handle<GameObject>(resolveObjectPath(path_, owner));
        } else if constexpr (std::is_same_v<T, ObjectList>) {
            if (!paths_.empty()) {
                value_.clear();
                for (const auto& p : paths_) value_.emplace_back(resolveObjectPath(p, owner));
            }
        }
    }

    // The value: the bound variable's when there is one, else the constant.
    T value() const {
        if (!variable_.empty())
            if (Blackboard* bb = blackboard_.get())
                if (Blackboard::Variable* v = bb->find(variable_)) {
                    bb->resolve(*v);
                    T out;
                    if (convertValue(v->value, out)) return out;
                }
        return value_;
    }
    // An object list read in place (no copy): the bound variable's own list when it holds
    // one, else the constant.
    const ObjectList& list() const
        requires std::is_same_v<T, ObjectList>
    {
        if (!variable_.empty())
            if (Blackboard* bb = blackboard_.get())
                if (Blackboard::Variable* v = bb->find(variable_)) {
                    bb->resolve(*v);
                    if (const auto* l = std::get_if<ObjectList>(&v->value)) return *l;
                }
        return value_;
    }
    // Writes the bound variable (or the constant when unbound).
    void setValue(const T& v) {
        if (!variable_.empty())
            if (Blackboard* bb = blackboard_.get()) {
                bb->set(variable_, v);
                return;
            }
        value_ = v;
    }
    // Whether the bound variable exists.
    bool resolves() const { return variable_.empty() || (blackboard_ && blackboard_->has(variable_)); }

    // Objects: the component of type C on the parameter's object, if any.
    template <class C>
    C* component() const {
        static_assert(std::is_same_v<T, Handle<GameObject>>);
        GameObject* o = value().get();
        return o ? o->getComponent<C>() : nullptr;
    }

private:
    T value_{};
    Handle<Blackboard> blackboard_;
    std::string path_;                // object constants, resolved when bound
    std::vector<std::string> paths_;
};

}  // namespace engine
