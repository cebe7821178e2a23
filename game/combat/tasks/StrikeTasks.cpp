// An enemy's strike, shot and spell wind-up.
#include <algorithm>

#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/Enemy.h"
#include "game/combat/FightRoster.h"
#include "game/combat/RangedObject.h"
#include "game/core/Content.h"
#include "game/core/GlobalVariables.h"
#include "game/creatures/Character.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/PoolManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Parameter;

// The hit lands in the stop hook, so a swing the graph cuts short still lands at that moment.
class SetDamageToCharacter : public engine::ActionTask {
    Parameter<Handle<GameObject>> owner_, target_;
    Parameter<float> damage_{0.0f}, delay_{0.0f};
    Parameter<int> critical_{0};
    Parameter<bool> stun_{false};
    void declare(engine::TaskParameters& p) override {
        p.add("Owner", owner_);
        p.add("Target", target_);
        p.add("Damage", damage_);
        p.add("DamageDelay", delay_);
        p.add("CriticalChance", critical_);
        p.add("StunFlyEffect", stun_);
    }
    // The delay only decides when the task ends itself; the hit belongs to onStop. With a delay of
    // 0 the first update already ends it.
    void onUpdate() override {
        if (elapsedTime() >= delay_.value()) endAction(true);
    }
    void onStop() override {
        Character* victim = target_.component<Character>();
        Character* attacker = owner_.component<Character>();
        // Both creatures are looked up at the moment of the hit, not when the swing began, so one
        // that has vanished in between turns the strike into nothing.
        if (!victim || !attacker) return;
        // The level adds to the damage and does not scale it: at 1.5 per level, Damage 10 from a
        // level 4 attacker gives 10 + 4 * 1.5 = 16.
        const float amount = damage_.value() + static_cast<float>(attacker->Level) * GlobalVariables::DmgPerLevelMultiplier;
        const bool critical = engine::Random::range(0, 100) <= critical_.value();
        // The order matters: DeliverHit runs whatever StunFlyEffect says, and the stun follows
        // only when it returned true and the victim outlived the blow.
        if (attacker->DeliverHit(*victim, amount, critical) && stun_.value() && victim->IsAlive())
            victim->StunFrom(*attacker);
    }
};

class CreateRangedHitObject : public engine::ActionTask {
    Parameter<Handle<GameObject>> owner_, target_;
    Parameter<float> damage_{0.0f}, delay_{0.0f};
    Parameter<std::string> templateName_;
    void declare(engine::TaskParameters& p) override {
        p.add("Owner", owner_);
        p.add("Target", target_);
        p.add("Damage", damage_);
        p.add("CreateDelay", delay_);
        p.add("TemplateName", templateName_);
    }
    void onUpdate() override {
        if (elapsedTime() >= delay_.value()) endAction(true);
    }
    // Serves both ways out, the delay running down and the graph leaving early, so an interrupted
    // shot is fired at that moment, provided the checks below let it through.
    void onStop() override {
        Character* shooter = owner_.component<Character>();
        Character* victim = target_.component<Character>();
        // A dead shooter's last shot, or one after the fight's end, is never fired.
        if (!shooter || !victim || !shooter->IsAlive() || !shooter->gameObject().activeInHierarchy() ||
            !Character::FightAllowsDamage())
            return;
        const std::string name = templateName_.value();
        // The template is looked up once per name: a shot in every frame of a big fight
        // builds no lookup path.
        if (name != cachedName_) {
            // The name is stored before the lookup and whatever its result, so a name without a
            // template is asked for, and warned about, once rather than at each shot.
            cachedName_ = name;
            cached_ = Content::GetObject(name);
            reserveMissiles(*shooter);
        }
        // The pivot is searched for at each shot, because the missile starts where the shooter's
        // bow is now. A shooter without that child fires from its own position.
        const GameObject* pivot = shooter->gameObject().find("ArrowPivot");
        const engine::Vec3 from = (pivot ? *pivot : shooter->gameObject()).transform().position();
        GameObject* missile = PoolManager::Create(cached_, from, {0.3f, 0.3f, 0.3f}, {0, 0, 0}, nullptr, name);
        if (RangedObject* r = missile ? missile->getComponent<RangedObject>() : nullptr)
            r->SetTarget(*shooter, *victim, kSpeed, damage_.value(), kHitDistance, false);
    }
    // At a shooter's first shot the pool makes ready the missiles its kind keeps in the
    // air: two for every living enemy of that kind.
    void reserveMissiles(const Character& shooter) const {
        // Without a roster or a template nothing is reserved; the reserve is only preparation, and
        // the shot itself does not depend on it.
        const FightRoster* fight = FightRoster::instance.get();
        if (!fight || !cached_) return;
        int shooters = 0;
        // Kinds are told apart by object name, which works because creatures of one kind share the
        // name they were created with. Three matching enemies reserve 2 * 3 = 6 missiles.
        for (const Handle<Enemy>& e : fight->mEnemies)
            if (const Enemy* enemy = e.get(); enemy && enemy->gameObject().name() == shooter.gameObject().name())
                ++shooters;
        // A shooter that the roster does not list still gets one shooter's share, 2 missiles.
        PoolManager::Reserve(cached_, kMissilesPerShooter * std::max(shooters, 1));
    }
    static constexpr float kSpeed = 12;
    static constexpr float kHitDistance = 1;
    static constexpr int kMissilesPerShooter = 2;
    std::string cachedName_;
    // Borrowed from the content registry and never freed here; it belongs to cachedName_, so the
    // two change together.
    const engine::Json* cached_ = nullptr;
};

class CastSpell : public engine::ActionTask {
    Parameter<Handle<GameObject>> owner_, bar_;
    Parameter<float> castTime_{1.0f};
    Parameter<engine::ObjectList> particles_;
    void declare(engine::TaskParameters& p) override {
        p.add("Owner", owner_);
        p.add("CharacterBar", bar_);
        p.add("CastTime", castTime_);
        p.add("ParticleObjects", particles_);
    }
    // Looked up anew at each use, so a bar that is missing or gone just leaves the cast without a
    // gauge.
    CharacterBar* bar() const { return bar_.component<CharacterBar>(); }
    void playParticles(bool play) {
        for (const Handle<GameObject>& o : particles_.list())
            if (GameObject* g = o.get())
                if (auto* ps = g->getComponent<engine::ParticleSystem>()) play ? ps->play(true) : ps->stop(true);
    }
    void onExecute() override {
        if (CharacterBar* b = bar()) b->SetCastingVisible(true);
        playParticles(true);
    }
    void onUpdate() override {
        // The end is tested before the gauge is moved, so the gauge only receives elapsed times
        // below the cast time.
        const float time = castTime_.value();
        if (elapsedTime() >= time) return endAction(true);
        if (CharacterBar* b = bar()) b->SetCastingValue(time, elapsedTime());
    }
    // Undoes what onExecute switched on, also when the graph breaks the cast off, so neither the
    // gauge nor the particles outlive it.
    void onStop() override {
        if (CharacterBar* b = bar()) b->SetCastingVisible(false);
        playParticles(false);
    }
};

}  // namespace

void registerStrikeTasks() {
    engine::TaskTypes::addAction<SetDamageToCharacter>("SetDamageToCharacter");
    engine::TaskTypes::addAction<CreateRangedHitObject>("CreateRangedHitObject");
    engine::TaskTypes::addAction<CastSpell>("CastSpell");
}

}  // namespace game
