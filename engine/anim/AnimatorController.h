// Animator controllers: the state machine an Animator runs, authored in content
// ("Animators/<Name>"):
//   { "parameters": { "Path": "bool", "Casting": "bool", "Stun": "trigger" },
//     "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "Humanoid/Idle" },
//                 { "name": "Stun", "clip": "Humanoid/Stun", "speed": 1.2,
//                   "behaviours": ["StateFollowTarget"] },
//                 { "name": "Wait", "length": 2, "loop": false } ],
//     "transitions": [ { "from": "Idle", "to": "Run", "when": ["Path"], "duration": 0.1 },
//                      { "from": "Run", "to": "Idle", "when": ["!Path"], "duration": 0.1 },
//                      { "from": "Any", "to": "Stun", "when": ["Stun"], "duration": 0.05 },
//                      { "from": "Stun", "to": "Idle", "exitTime": 1, "duration": 0.2 } ] }
// A state's length and looping come from its clip unless given. Conditions name a bool
// that must be true ("Path"), false ("!Path"), or a trigger that must be set (and is used
// up by the transition). A transition with an exit time waits until the source state's
// normalised time reaches it (within each loop for looping states); one without
// conditions always has one (1 by default). "Any" transitions are tried first and never
// lead back into the state already playing unless "toSelf" is true. Durations are seconds.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class AnimationClip;
class AnimationAssets;

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = -1;
    bool expected = true;  // bools: the value required; triggers: always true
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.1f;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool toSelf = false;
};

struct AnimatorStateDef {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    std::vector<std::string> behaviours;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // Parses a controller; problems are logged with `path`. Clips come from `assets`.
    static std::shared_ptr<AnimatorController> fromJson(const Json& json, std::string_view path,
                                                        AnimationAssets& assets);

    int findState(std::string_view stateName) const;
    int findParameter(std::string_view parameterName) const;
};

}  // namespace engine
