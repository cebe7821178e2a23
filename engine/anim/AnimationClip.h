// Animation clips: keyed motion of named parts of a model, authored in content
// ("Animations/<Set>/<Name>"):
//   { "length": 0.8, "loop": true,
//     "tracks": [ { "part": "LegL", "rotation": [[0, 30, 0, 0], [0.4, -30, 0, 0], [0.8, 30, 0, 0]] },
//                 { "part": "Hips", "position": [[0, 0, 0, 0], [0.2, 0, 0.05, 0]] },
//                 { "part": "Model/Hips/Torso", "scale": [[0, 1, 1, 1]] } ] }
// A part is a descendant of the animated object, named alone (the first match in
// breadth-first order) or by a path. Keys are [time, x, y, z] and are relative to the
// part's rest pose, so one clip fits models of every size: positions are offsets,
// rotations are Euler angles (degrees) turned on top of the rest rotation, scales are
// factors. Values between keys are interpolated linearly (rotations spherically).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

// A part's offset from its rest pose.
struct PartOffset {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::one();
};

class AnimationClip {
public:
    struct Vec3Key {
        float time;
        Vec3 value;
    };
    struct QuatKey {
        float time;
        Quat value;
    };
    struct Track {
        std::string part;
        std::vector<Vec3Key> position;
        std::vector<QuatKey> rotation;
        std::vector<Vec3Key> scale;
    };

    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<Track> tracks;

    // Parses a clip; problems are logged with `path` and the clip keeps what was readable.
    static std::shared_ptr<AnimationClip> fromJson(const Json& json, std::string_view path);

    // The time inside the clip for a playing time: wrapped when looping, held at the end otherwise.
    float wrapTime(float time) const;
    // The offset of one track at a clip time.
    PartOffset sample(const Track& track, float clipTime) const;
};

}  // namespace engine
