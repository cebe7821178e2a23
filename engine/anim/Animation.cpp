/*
 * Plays one clip at a time on a rig of named parts and can fade into it from a frozen pose. Clips
 * are bound to the rig once, in addClip(); play() and crossFade() then only pick an index, and
 * step() advances the time and has samplePose() write the pose. The rig's buffer 0 holds the pose
 * last applied, buffer 1 the fade target and buffer 2 the pose a fade started from.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::load(const Json& props) {
    if (auto c = props.find("clips"); c != props.end() && c->is_object()) {
        clipPaths.clear();
        for (auto it = c->begin(); it != c->end(); ++it)
            if (it->is_string()) clipPaths.emplace_back(it.key(), it->get<std::string>());
    }
    readField(props, "default", defaultClip);
    readField(props, "playAutomatically", playAutomatically);
    // Before awake() the paths are only stored, and awake() resolves them; a later load has to
    // bind its clips here.
    if (run_.awoken)
        for (auto& [name, path] : clipPaths) addClip(name, AnimationAssets::get().clip(path));
}

void Animation::awake() {
    run_.awoken = true;
    run_.rig.reset(gameObject());
    for (auto& [name, path] : clipPaths) addClip(name, AnimationAssets::get().clip(path));
}

void Animation::addClip(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // A clip may be added before awake() has run; bindClip() needs the rig set to this object
    // first.
    if (!run_.awoken) {
        run_.awoken = true;
        run_.rig.reset(gameObject());
    }
    Entry e{std::move(name), clip, run_.rig.bindClip(*clip)};
    const int at = find(e.name);
    if (at >= 0) run_.clips[static_cast<std::size_t>(at)] = std::move(e);
    else run_.clips.push_back(std::move(e));
}

void Animation::onEnable() {
    run_.playing = false;
    run_.fading = false;
    run_.current = -1;
    for (int i = 0; i < 3; ++i) run_.rig.clear(run_.rig.buffer(i));
    if (playAutomatically && !defaultClip.empty()) play(defaultClip);
}

void Animation::update() { step(Time::deltaTime()); }

int Animation::find(std::string_view name) const {
    for (std::size_t i = 0; i < run_.clips.size(); ++i)
        if (run_.clips[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::play(std::string_view name) {
    const int i = find(name);
    if (i < 0) {
        Log::warning("Animation " + gameObject().path() + ": no clip " + std::string(name));
        return false;
    }
    run_.current = i;
    run_.time = 0;
    run_.playing = true;
    run_.fading = false;
    // Applies the pose at time 0 now, without waiting for the next update.
    samplePose();
    return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
    const int i = find(name);
    if (i < 0) {
        Log::warning("Animation " + gameObject().path() + ": no clip " + std::string(name));
        return false;
    }
    // Repeated requests for the running clip neither restart it nor its fade.
    if (i == run_.current && run_.playing) return true;
    if (fadeLength <= 0 || run_.current < 0) return play(name);
    // Blend from the pose on screen.
    run_.rig.buffer(2) = run_.rig.buffer(0);
    run_.current = i;
    run_.time = 0;
    run_.playing = true;
    run_.fading = true;
    run_.fadeElapsed = 0;
    run_.fadeLength = fadeLength;
    return true;
}

void Animation::stop() {
    run_.playing = false;
    run_.fading = false;
}

bool Animation::isPlaying(std::string_view name) const {
    return run_.playing && run_.current >= 0 && run_.clips[static_cast<std::size_t>(run_.current)].name == name;
}

std::string_view Animation::clipName() const {
    return run_.current >= 0 ? std::string_view(run_.clips[static_cast<std::size_t>(run_.current)].name) : std::string_view{};
}

void Animation::step(float dt) {
    if (!run_.playing || run_.current < 0) return;
    const AnimationClip& clip = *run_.clips[static_cast<std::size_t>(run_.current)].clip;
    run_.time += dt;
    if (run_.fading) {
        run_.fadeElapsed += dt;
        // The tolerance absorbs float error in summed frame times. The fade ends before sampling,
        // so this frame already shows the pure clip.
        if (run_.fadeElapsed + 1e-4f >= run_.fadeLength) run_.fading = false;
    }
    samplePose();
    // Checked after sampling, so the end pose is applied before playback stops.
    if (!clip.loop && run_.time >= clip.length) run_.playing = false;
}

void Animation::samplePose() {
    PoseRig& rig = run_.rig;
    if (run_.current < 0 || rig.partCount() == 0) return;
    const Entry& e = run_.clips[static_cast<std::size_t>(run_.current)];
    PoseRig::Pose& out = rig.buffer(0);
    rig.sample(*e.clip, e.mapping, run_.time, out);
    if (run_.fading) {
        PoseRig::Pose& to = rig.buffer(1);
        // The fresh sample moves to buffer 1 because the blend works in place on buffer 0,
        // starting from the snapshot. At 0.1 s of a 0.4 s fade the factor is 0.25.
        to = out;
        out = rig.buffer(2);
        PoseRig::blend(out, to, run_.fadeElapsed / run_.fadeLength);
    }
    rig.apply(out);
}

}  // namespace engine
