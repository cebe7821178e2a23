// Base of every creature that stands in a scene: the hero in a fight, the enemies and the
// village inhabitants. It holds the creature's animator (or legacy clip player), its
// floating bar (child "Canvas", whose health gauge is the creature's health), its selection
// marker (child "Selection") and its navigation agent, and turns the creature along its path.
//
// This is the part the village needs; health changes, the damage rule, targets and skills
// are added with the fights. Subclasses take their navigation agent in their own creation
// hook and call Character's hooks first.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class CharacterBar;

class Character : public engine::Component {
public:
    bool HasAnimatorAnimations = true;  // false: legacy clip animation
    bool AnimationMirror = false;       // the model's front is its transform's back

    engine::Handle<engine::NavMeshAgent> NavigationAgent;
    engine::Handle<engine::Animator> mAnimator;
    engine::Handle<engine::Animation> mAnimation;
    engine::Handle<CharacterBar> mCharacterBar;
    engine::Handle<engine::GameObject> mSelection;
    int Level = 0;

    // Properties: "HasAnimatorAnimations", "AnimationMirror".
    void load(const engine::Json& props) override;

    // False without a health gauge or with no health left.
    bool IsAlive() const;
    // The agent is enabled and still farther from its goal than its stopping distance.
    bool HasPath() const;

    virtual engine::Routine NormalMeleeAttack() = 0;
    virtual engine::Routine NormalCasterAttack() = 0;
    virtual void SetTarget(Character* target) = 0;
    virtual void SetSelected(bool state);
    // Sends the agent to `position` when it is enabled; otherwise nothing.
    virtual void MoveTo(engine::Vec3 position);
    // Cross-fades to the state (or clip) `name` over `duration` seconds, unless the animator
    // already stands in that state.
    virtual void PlayAnimation(const char* name, float duration);
    // Turns towards `point` by the fraction lerpTime (1 turns at once).
    virtual void LookAtTarget(engine::Vec3 point, float lerpTime);
    // Turns towards the next corner of the path, while there is one.
    virtual void UpdateRotation();
    // The bar's button (shown in the village only).
    virtual void onCanvas() {}

protected:
    // Creation hook: bar, animator, selection marker (deselected).
    void awake() override;
    // Before the first frame: the bar's button calls onCanvas and the bar is shown.
    void start() override;
    // Walking animation and facing while alive.
    void update() override;

    engine::Quat facing(engine::Vec3 from, engine::Vec3 to) const;
};

}  // namespace game
