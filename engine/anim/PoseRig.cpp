/*
 * Binds clip tracks to the scene objects they move and writes sampled poses into those objects. A
 * pose holds one offset per bound part, at the same index as the part's target, and the offsets
 * are relative to the rest transform recorded when the part was bound. Use runs from `reset` to
 * `bindClip` for each clip, then `sample`, an optional `blend`, and `apply`. Binding should happen
 * while the object stands in its rest pose, because whatever it shows then is recorded as rest.
 */
#include "engine/anim/PoseRig.h"

#include <deque>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// First descendant with that name, breadth first.
GameObject* findPart(GameObject& root, const std::string& part) {
    // A slash marks a path, which goes to the object's own lookup instead of the search by bare
    // name.
    if (part.find('/') != std::string::npos) return root.find(part);
    std::deque<GameObject*> open{&root};
    while (!open.empty()) {
        GameObject* o = open.front();
        open.pop_front();
        for (std::size_t i = 0; i < o->childCount(); ++i) {
            GameObject* c = o->child(i);
            // Children are tested as their parent is expanded, so a "Hand" directly under the root
            // is found before one under "Arm". The root itself is not a candidate.
            if (c->name() == part) return c;
            open.push_back(c);
        }
    }
    return nullptr;
}

}  // namespace

void PoseRig::reset(GameObject& root) {
    root_ = Handle<GameObject>(&root);
    targets_.clear();
    for (auto& b : buffers_) b.clear();
}

int PoseRig::bindPart(const std::string& part) {
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].part == part) return static_cast<int>(i);
    GameObject* root = root_.get();
    GameObject* o = root ? findPart(*root, part) : nullptr;
    if (!o) return -1;
    // A path and a bare name can lead to the same object. They share one target, as two would both
    // write its transform and the later would undo the earlier.
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object.get() == o) return static_cast<int>(i);
    const Transform& t = o->transform();
    targets_.push_back({Handle<GameObject>(o), part, t.localPosition(), t.localRotation(), t.localScale()});
    // Every buffer grows with the targets so that a part's index is valid in all of them.
    for (auto& b : buffers_) b.resize(targets_.size());
    return static_cast<int>(targets_.size() - 1);
}

std::vector<int> PoseRig::bindClip(const AnimationClip& clip) {
    std::vector<int> mapping;
    mapping.reserve(clip.tracks.size());
    // Missing parts keep their -1 entry, so the mapping stays parallel to the clip's tracks.
    for (const auto& track : clip.tracks) mapping.push_back(bindPart(track.part));
    return mapping;
}

void PoseRig::clear(Pose& pose) const {
    for (auto& p : pose) p = PartOffset{};
}

void PoseRig::sample(const AnimationClip& clip, const std::vector<int>& mapping, float time, Pose& pose) const {
    // Parts without a track in this clip must return to rest, not keep the offsets of an earlier
    // sample.
    clear(pose);
    const float t = clip.wrapTime(time);
    for (std::size_t i = 0; i < clip.tracks.size() && i < mapping.size(); ++i) {
        const int target = mapping[i];
        if (target < 0 || static_cast<std::size_t>(target) >= pose.size()) continue;
        pose[static_cast<std::size_t>(target)] = clip.sample(clip.tracks[i], t);
    }
}

void PoseRig::blend(Pose& pose, const Pose& other, float w) {
    w = clamp01(w);
    // Entries beyond the shorter pose are left as they were.
    for (std::size_t i = 0; i < pose.size() && i < other.size(); ++i) {
        pose[i].position = lerp(pose[i].position, other[i].position, w);
        pose[i].rotation = slerp(pose[i].rotation, other[i].rotation, w);
        pose[i].scale = lerp(pose[i].scale, other[i].scale, w);
    }
}

void PoseRig::apply(const Pose& pose) const {
    for (std::size_t i = 0; i < targets_.size() && i < pose.size(); ++i) {
        GameObject* o = targets_[i].object.get();
        if (!o) continue;
        const Target& t = targets_[i];
        Transform& tr = o->transform();
        // Offsets are combined with the stored rest values, not the current transform, so repeated
        // calls do not add up: rest height 1 with offset 0.2 gives 1.2 each time.
        tr.setLocalPosition(t.restPosition + pose[i].position);
        tr.setLocalRotation(t.restRotation * pose[i].rotation);
        tr.setLocalScale(scale(t.restScale, pose[i].scale));
    }
}

void PoseRig::applyRest() const {
    for (const Target& t : targets_)
        if (GameObject* o = t.object.get()) {
            o->transform().setLocalPosition(t.restPosition);
            o->transform().setLocalRotation(t.restRotation);
            o->transform().setLocalScale(t.restScale);
        }
}

}  // namespace engine
