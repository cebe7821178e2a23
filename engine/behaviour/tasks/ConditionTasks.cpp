// Generic condition tasks: comparisons of variables, chance and distance.
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Equality is exact, for floats too, so a computed value that misses by a rounding error is not
// "==". An unknown operator logs at each check and answers false, which an inverted condition
// turns into true.
template <class T>
bool compare(const std::string& op, T a, T b) {
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == ">=") return a >= b;
    if (op == ">") return a > b;
    Log::warning("Compare task: unknown operator " + op);
    return false;
}

class CheckBool : public ConditionTask {
    Parameter<bool> value_, equals_{true};
    void declare(TaskParameters& p) override {
        p.add("value", value_);
        p.add("equals", equals_);
    }
    // Setting equals to false tests for a false variable without needing invert.
    bool onCheck() override { return value_.value() == equals_.value(); }
};

template <class T>
class CompareNumber : public ConditionTask {
    Parameter<T> a_, b_;
    Parameter<std::string> op_{std::string("==")};
    void declare(TaskParameters& p) override {
        p.add("a", a_);
        p.add("op", op_);
        p.add("b", b_);
    }
    bool onCheck() override { return compare(op_.value(), a_.value(), b_.value()); }
};

class CheckGameObject : public ConditionTask {
    Parameter<Handle<GameObject>> value_;
    void declare(TaskParameters& p) override { p.add("value", value_); }
    // A handle that was never set and one whose object has been destroyed both give false.
    bool onCheck() override { return value_.value().alive(); }
};

class Probability : public ConditionTask {
    Parameter<float> probability_{0.5f};
    void declare(TaskParameters& p) override { p.add("probability", probability_); }
    bool onCheck() override {
        const float p = probability_.value();
        // The ends are decided without a draw: 1 or more always holds, 0 or less never does. In
        // between each check draws afresh, so a condition tried every frame soon passes: at 0.5,
        // three checks give 1 - 0.125 = 0.875.
        return p >= 1.0f || (p > 0.0f && Random::value() < p);
    }
};

class CheckDistance : public ConditionTask {
    Parameter<Handle<GameObject>> target_;
    Parameter<std::string> op_{std::string("<=")};
    Parameter<float> distance_{1.0f};
    void declare(TaskParameters& p) override {
        p.add("target", target_);
        p.add("op", op_);
        p.add("distance", distance_);
    }
    bool onCheck() override {
        GameObject* t = target_.value().get();
        GameObject* self = agent();
        // With either object gone there is no distance to compare, so the answer is false whatever
        // the operator, even "!=" or ">". Inversion comes afterwards and makes it true.
        if (!t || !self) return false;
        return compare(op_.value(), engine::distance(self->transform().position(), t->transform().position()),
                       distance_.value());
    }
};

}  // namespace

void registerConditionTasks() {
    TaskTypes::addCondition<CheckBool>("CheckBool");
    TaskTypes::addCondition<CompareNumber<int>>("CompareInt");
    TaskTypes::addCondition<CompareNumber<float>>("CompareFloat");
    TaskTypes::addCondition<CheckGameObject>("CheckGameObject");
    TaskTypes::addCondition<Probability>("Probability");
    TaskTypes::addCondition<CheckDistance>("CheckDistance");
}

}  // namespace engine
