// The parts of one animated object that its clips move, with their rest poses, and the
// pose buffers used to sample and blend clips. Buffers are sized when the clips are
// bound, so playing and blending never allocate.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {

class GameObject;

class PoseRig {
public:
    using Pose = std::vector<PartOffset>;

    // Forgets every part; parts are looked up under `root` from now on.
    void reset(GameObject& root);
    // For each track of the clip, the index of its part, or -1 when the model lacks it.
    std::vector<int> bindClip(const AnimationClip& clip);
    std::size_t partCount() const { return targets_.size(); }

    // Rest offsets for every part.
    void clear(Pose& pose) const;
    // Rest offsets, then the clip's tracks at clip time `time`.
    void sample(const AnimationClip& clip, const std::vector<int>& mapping, float time, Pose& pose) const;
    // pose := pose blended towards `other` by w (0 keeps pose, 1 gives other).
    static void blend(Pose& pose, const Pose& other, float w);
    // Writes a pose into the parts' transforms.
    void apply(const Pose& pose) const;
    // Puts every part back into its rest pose.
    void applyRest() const;

    // Scratch buffers sized to the parts.
    Pose& buffer(int i) { return buffers_[i]; }

private:
    int bindPart(const std::string& part);

    struct Target {
        Handle<GameObject> object;
        std::string part;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale = Vec3::one();
    };
    Handle<GameObject> root_;
    std::vector<Target> targets_;
    Pose buffers_[3];
};

}  // namespace engine
