// Tasks that write blackboard variables.
#include <cmath>

#include "engine/behaviour/TaskTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

class SetBool : public ActionTask {
    Parameter<bool> target_, value_{true}, toggle_{false};
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("value", value_);
        p.add("toggle", toggle_);
    }
    void onExecute() override {
        // With toggle on, value is ignored and the target's present state is flipped.
        target_.setValue(toggle_.value() ? !target_.value() : value_.value());
        endAction(true);
    }
};

template <class T>
class SetNumber : public ActionTask {
    Parameter<T> target_, value_;
    Parameter<std::string> operation_{std::string("set")};
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("value", value_);
        p.add("operation", operation_);
    }
    void onExecute() override {
        const std::string op = operation_.value();
        // Both operands are read before the write, so target and value may be bound to the same
        // variable: adding 4 to itself gives 8.
        const T a = target_.value(), b = value_.value();
        // Starting from b makes "set" the fallback: an unknown operation logs a warning and still
        // stores the value. Dividing by zero leaves the target as it was. For integers the
        // division drops the fraction, so 7 divided by 2 stores 3, where the float version stores
        // 3.5.
        T r = b;
        if (op == "add") r = a + b;
        else if (op == "subtract") r = a - b;
        else if (op == "multiply") r = a * b;
        else if (op == "divide") r = b != T{} ? a / b : a;
        else if (op != "set") Log::warning("Set task: unknown operation " + op);
        target_.setValue(r);
        endAction(true);
    }
};

// Plain assignment for types that need no arithmetic, such as strings, vectors and object handles.
template <class T>
class SetValue : public ActionTask {
    Parameter<T> target_, value_;
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("value", value_);
    }
    void onExecute() override {
        target_.setValue(value_.value());
        endAction(true);
    }
};

class RandomInt : public ActionTask {
    Parameter<int> target_, min_{0}, max_{2};
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("min", min_);
        p.add("max", max_);
    }
    void onExecute() override {
        // Integer arguments pick the overload that leaves out the upper bound, so the defaults 0
        // and 2 give 0 or 1.
        target_.setValue(Random::range(min_.value(), max_.value()));
        endAction(true);
    }
};

class RandomFloat : public ActionTask {
    Parameter<float> target_, min_{0.0f}, max_{1.0f};
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("min", min_);
        p.add("max", max_);
    }
    void onExecute() override {
        // Float arguments pick the fractional overload of the same function.
        target_.setValue(Random::range(min_.value(), max_.value()));
        endAction(true);
    }
};

}  // namespace

void registerVariableTasks() {
    // The registered name fixes the template type, so a graph chooses between integer and float
    // arithmetic by writing SetInt or SetFloat.
    TaskTypes::addAction<SetBool>("SetBool");
    TaskTypes::addAction<SetNumber<int>>("SetInt");
    TaskTypes::addAction<SetNumber<float>>("SetFloat");
    TaskTypes::addAction<SetValue<std::string>>("SetString");
    TaskTypes::addAction<SetValue<Vec3>>("SetVector3");
    TaskTypes::addAction<SetValue<Handle<GameObject>>>("SetGameObject");
    TaskTypes::addAction<RandomInt>("RandomInt");
    TaskTypes::addAction<RandomFloat>("RandomFloat");
}

}  // namespace engine
