// The legacy clip player: plays named clips on a model directly, without a state machine,
// and cross-fades between them. Looping clips repeat; others hold their last pose and
// stop playing at their end.
//
// Authored properties: "clips": { "Idle": "Goblin/Idle", "Path": "Goblin/Walk" } (names
// to paths under "Animations/"), "default": "Idle", "playAutomatically": true.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PoseRig.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    std::vector<std::pair<std::string, std::string>> clipPaths;  // name, path
    std::string defaultClip;
    bool playAutomatically = true;

    void load(const Json& props) override;
    // Adds (or replaces) a clip under a name.
    void addClip(std::string name, std::shared_ptr<const AnimationClip> clip);
    bool hasClip(std::string_view name) const { return find(name) >= 0; }

    // Starts a clip from its beginning at once; false when there is no such clip.
    bool play(std::string_view name);
    // Blends into a clip over fadeLength seconds. A clip that is already playing goes on.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    void stop();

    bool isPlaying() const { return run_.playing; }
    bool isPlaying(std::string_view name) const;
    // The clip playing (or last played), empty when none.
    std::string_view clipName() const;
    float time() const { return run_.time; }

    // Advances by dt seconds (update passes scaled frame time).
    void step(float dt);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<int> mapping;
    };
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::vector<Entry> clips;
        PoseRig rig;
        bool awoken = false;
        int current = -1;
        float time = 0;
        bool playing = false;
        bool fading = false;
        float fadeElapsed = 0;
        float fadeLength = 0;
    };
    int find(std::string_view name) const;
    void samplePose();

    Run run_;
};

}  // namespace engine
