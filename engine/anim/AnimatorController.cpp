/*
 * Turns authored JSON into a controller whose transitions and conditions refer to states and
 * parameters by index. Parameters and states are read first, because the default state and the
 * transitions are then resolved by name against those lists. Content mistakes are reported with
 * the controller's path and parsing goes on: a faulty entry is dropped or falls back to a default,
 * and the caller gets a controller rather than null.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/ContentProblems.h"

namespace engine {
namespace {

void problem(std::string_view path, const std::string& what) {
    ContentProblems::report("Animator " + std::string(path) + ": " + what);
}

}  // namespace

// Linear search, so among duplicate names the first one wins. The index is a position in `states`
// and holds only while that list keeps its order.
int AnimatorController::findState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& json, std::string_view path,
                                                                 AnimationAssets& assets) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(path);
    if (!json.is_object()) {
        problem(path, "not an object");
        // This result carries its name but no states, since the placeholder state further down is
        // not reached.
        return c;
    }
    if (auto ps = json.find("parameters"); ps != json.end() && ps->is_object()) {
        for (auto it = ps->begin(); it != ps->end(); ++it) {
            AnimatorParameter p;
            p.name = it.key();
            const std::string type = it->is_string() ? it->get<std::string>() : "";
            // A parameter of unknown type is reported but kept as a bool, so conditions that name
            // it still resolve.
            if (type == "trigger") p.type = AnimatorParameterType::Trigger;
            else if (type != "bool") problem(path, "parameter " + p.name + " has an unknown type");
            c->parameters.push_back(std::move(p));
        }
    }
    if (auto ss = json.find("states"); ss != json.end() && ss->is_array()) {
        for (const Json& sj : *ss) {
            AnimatorStateDef s;
            if (!readField(sj, "name", s.name) || s.name.empty()) {
                problem(path, "a state has no name");
                continue;
            }
            std::string clipPath;
            if (readField(sj, "clip", clipPath)) {
                s.clip = assets.clip(clipPath);
                if (s.clip) {
                    s.length = s.clip->length;
                    s.loop = s.clip->loop;
                }
            }
            // Read after the clip so that authored values override the clip's: a 2 second clip
            // with "length": 3 gives a state of 3 seconds.
            readField(sj, "length", s.length);
            readField(sj, "loop", s.loop);
            readField(sj, "speed", s.speed);
            // Normalised time is time divided by length, so a zero or negative length is replaced
            // by one second.
            if (s.length <= 0) s.length = 1.0f;
            if (auto bs = sj.find("behaviours"); bs != sj.end() && bs->is_array())
                for (const Json& b : *bs)
                    if (b.is_string()) s.behaviours.push_back(b.get<std::string>());
            c->states.push_back(std::move(s));
        }
    }
    if (c->states.empty()) {
        problem(path, "has no states");
        AnimatorStateDef empty;
        empty.name = "Empty";
        // The placeholder makes index 0 valid, which is what `defaultState` holds unless a known
        // name replaces it below.
        c->states.push_back(std::move(empty));
    }
    std::string def;
    if (readField(json, "defaultState", def)) {
        const int d = c->findState(def);
        if (d < 0) problem(path, "default state " + def + " does not exist");
        else c->defaultState = d;
    }
    if (auto ts = json.find("transitions"); ts != json.end() && ts->is_array()) {
        for (const Json& tj : *ts) {
            AnimatorTransition t;
            std::string from, to;
            readField(tj, "from", from);
            readField(tj, "to", to);
            // Both "Any" and an unknown name give -1 here, so the check below looks at the text
            // again to tell them apart.
            t.from = from == "Any" ? -1 : c->findState(from);
            t.to = c->findState(to);
            if ((from != "Any" && t.from < 0) || t.to < 0) {
                problem(path, "transition " + from + " -> " + to + " names a missing state");
                continue;
            }
            bool ok = true;
            if (auto w = tj.find("when"); w != tj.end() && w->is_array())
                for (const Json& cj : *w) {
                    std::string text = cj.is_string() ? cj.get<std::string>() : "";
                    AnimatorCondition cond;
                    // "!Path" becomes the parameter Path with `expected` false; the mark has to go
                    // before the lookup, as parameters are stored without it.
                    if (!text.empty() && text[0] == '!') {
                        cond.expected = false;
                        text.erase(0, 1);
                    }
                    cond.parameter = c->findParameter(text);
                    // A trigger can only be required as set, so "!Stun" is refused when Stun is a
                    // trigger. One bad condition drops the whole transition, since keeping it with
                    // fewer conditions would let it happen more often than authored.
                    if (cond.parameter < 0 ||
                        (!cond.expected && c->parameters[static_cast<std::size_t>(cond.parameter)].type ==
                                               AnimatorParameterType::Trigger)) {
                        problem(path, "transition " + from + " -> " + to + " has a bad condition " + text);
                        ok = false;
                        break;
                    }
                    t.conditions.push_back(cond);
                }
            if (!ok) continue;
            readField(tj, "duration", t.duration);
            if (t.duration < 0) t.duration = 0;
            // With neither "when" nor "exitTime" the transition still waits, for the default exit
            // time of 1. With "when": ["Path"] alone it does not wait.
            t.hasExitTime = readField(tj, "exitTime", t.exitTime) || t.conditions.empty();
            readField(tj, "toSelf", t.toSelf);
            c->transitions.push_back(std::move(t));
        }
    }
    return c;
}

}  // namespace engine
