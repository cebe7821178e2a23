// Waiting on a flag, whether a creature lives, who the enemy is after, particles and sounds.
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/FightRoster.h"
#include "game/creatures/Character.h"
#include "game/services/Audio.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Parameter;

class CheckBooleanAction : public engine::ActionTask {
    Parameter<bool> value_{false};
    void declare(engine::TaskParameters& p) override { p.add("Value", value_); }
    void onUpdate() override {
        if (value_.value()) endAction(true);
    }
};

// The creature is looked up once per object: a graph that points Target at another hero
// (a new "Character") is answered about that one, not about the first.
class CheckTargetIsAlive : public engine::ConditionTask {
    Parameter<Handle<GameObject>> target_;
    Parameter<bool> success_{true};
    Handle<GameObject> seen_;
    Handle<Character> _target;
    void declare(engine::TaskParameters& p) override {
        p.add("Target", target_);
        p.add("SuccessValue", success_);
    }
    bool onCheck() override {
        const Handle<GameObject> object = target_.value();
        if (!(object == seen_) || (!_target && object)) {
            seen_ = object;
            GameObject* o = object.get();
            _target = Handle<Character>(o ? o->getComponent<Character>() : nullptr);
        }
        const Character* c = _target.get();
        const bool alive = c && c->IsAlive() && c->gameObject().activeInHierarchy();
        return alive == success_.value();
    }
};

class PlayParticles : public engine::ActionTask {
    Parameter<Handle<GameObject>> particles_;
    void declare(engine::TaskParameters& p) override { p.add("ParticlesMainObject", particles_); }
    void onExecute() override {
        if (auto* ps = particles_.component<engine::ParticleSystem>()) ps->play(true);
        endAction(true);
    }
};

// Who the enemy is after: a living hero of the running fight, written into the bound
// variable (the graphs bind it to "Character").
class FindHero : public engine::ActionTask {
    Parameter<Handle<GameObject>> character_;
    void declare(engine::TaskParameters& p) override { p.add("Character", character_); }
    void onExecute() override {
        FightRoster* fight = FightRoster::instance.get();
        Character* hero = fight && !fight->IsFinished() ? fight->RandomHero() : nullptr;
        if (!hero || !hero->IsAlive()) return endAction(false);
        character_.setValue(Handle<GameObject>(&hero->gameObject()));
        endAction(true);
    }
};

class PlaySound : public engine::ActionTask {
    Parameter<int> sound_{0}, last_{-1};
    void declare(engine::TaskParameters& p) override {
        p.add("Sound", sound_);
        p.add("LastSound", last_);
    }
    void onExecute() override {
        const auto first = static_cast<SoundType>(sound_.value());
        if (last_.value() > sound_.value()) Audio::PlayRandomRange(first, static_cast<SoundType>(last_.value()));
        else Audio::PlayOneTime(first);
        endAction(true);
    }
};

}  // namespace

void registerFlowTasks() {
    engine::TaskTypes::addAction<CheckBooleanAction>("CheckBooleanAction");
    engine::TaskTypes::addCondition<CheckTargetIsAlive>("CheckTargetIsAlive");
    engine::TaskTypes::addAction<PlayParticles>("PlayParticles");
    engine::TaskTypes::addAction<FindHero>("FindHero");
    engine::TaskTypes::addAction<PlaySound>("PlaySound");
}

}  // namespace game
