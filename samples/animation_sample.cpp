// Animation sample: the warrior's model from its template with the shipped humanoid
// animator: idle, running while it has a path, a cross-faded attack, a stun and death; a
// villager's legacy clip player walks. Set up, a loop of frames that prints the state and
// the swing of the weapon arm, tear down.
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "SampleView.h"

namespace {

float pitch(const engine::GameObject* part) {
    if (!part) return 0;
    const float x = part->transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    registerEngineComponents();
    SampleView view(argc, argv);
    Engine engine(view.config());
    view.attach(engine);
    engine.scenes().openEmpty("Sample");

    // A stage: ground, sun and the game's tilted orthographic camera, close in.
    Templates::fromDescription(Json::parse(R"({"name": "Stage", "children": [
        {"name": "Ground", "components": [{"type": "MeshRenderer", "mesh": {"shape": "plane", "size": [12, 12]},
                                           "color": "#7a6a48"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight"}]},
        {"name": "Main Camera", "position": [0.6, 4.2, -3.4], "rotation": [45, 0, 0],
         "components": [{"type": "Camera", "orthographicSize": 1.6}]}]})"));

    GameObject* warrior = Templates::instantiate("Hero/Falgrim");
    if (!warrior) {
        std::printf("the warrior's template is missing\n");
        return 1;
    }
    warrior->transform().setEulerAngles({0, 150, 0});  // turned towards the camera
    auto& animator = warrior->addComponent<Animator>();
    animator.setController(AnimationAssets::get().controller("Humanoid"));
    const GameObject* arm = warrior->find("Model/Hips/Torso/ArmR");

    GameObject* villager = Templates::instantiate("Dwarf/Walker");
    Animation* legacy = nullptr;
    if (villager) {
        villager->transform().setPosition({1.8f, 0, 0.8f});
        villager->transform().setEulerAngles({0, 200, 0});
        legacy = &villager->addComponent<Animation>();
        legacy->addClip("Idle", AnimationAssets::get().clip("Humanoid/Idle"));
        legacy->addClip("Path", AnimationAssets::get().clip("Humanoid/Walk"));
        legacy->play("Idle");
    }

    bool sawAttack = false, sawStun = false;
    for (int frame = 1; frame <= 360; ++frame) {
        if (frame == 30) animator.setBool("Path", true);              // walking to the target
        if (frame == 90) animator.setBool("Path", false);             // arrived
        if (frame == 100) animator.crossFadeInFixedTime("NormalAttack1", 0.1f);
        if (frame == 160) animator.setTrigger("Stun");
        if (frame == 300) animator.crossFadeInFixedTime("Die", 0.2f);
        if (legacy && frame == 40) legacy->crossFade("Path", 0.1f);
        engine.frame();
        view.present();
        const AnimatorStateInfo s = animator.currentStateInfo();
        sawAttack = sawAttack || s.isName("NormalAttack1");
        sawStun = sawStun || s.isName("Stun");
        if (frame % 20 == 0)
            std::printf("frame %3d  %-14.*s t %5.2f%s  weapon arm %7.1f deg  villager %.*s\n", frame,
                        static_cast<int>(s.name.size()), s.name.data(), s.normalizedTime,
                        animator.isInTransition() ? " (blending)" : "           ", pitch(arm),
                        legacy ? static_cast<int>(legacy->clipName().size()) : 0,
                        legacy ? legacy->clipName().data() : "");
    }
    // Windowed runs end on the attack pose, the clearest picture of a fight.
    if (view.windowed()) {
        animator.play("NormalAttack1", 0.35f);
        engine.frame();
    }
    const bool pictured = view.finish();
    return pictured && sawAttack && sawStun ? 0 : 1;
}
