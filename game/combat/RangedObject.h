// A missile (arrow, bolt, fire ball): flies at mSpeed along its forward axis, turning each
// frame toward its target, and hits when the target is within mHitDistance on the
// horizontal plane. It goes back to the pool when it hits, when its target is gone or dead,
// when it has flown mRange units or mLifeTime seconds; each of these also announces
// RangedObjectDestroyed, which ends a skill waiting for its missile. A hit is delivered only
// while the shooter lives and the fight runs.
//
// Template properties: "Range", "LifeTime".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Character;

class RangedObject : public engine::Component {
public:
    engine::Handle<Character> mOwner;
    engine::Handle<Character> mTarget;
    float mSpeed = 0;
    float mDamage = 0;
    float mHitDistance = 0;
    float mRange = 40;     // farthest flight, units
    float mLifeTime = 6;   // longest flight, seconds
    bool mRotateY = false; // aims in 3-D (else on the horizontal plane)
    engine::Handle<engine::ParticleSystem> mEffect;  // child "Effect", when present

    void load(const engine::Json& props) override;

    // Aims at the owner's skill target.
    void SetTarget(Character& owner, float speed, float damage, float hitDistance, bool rotateY);
    void SetTarget(Character& owner, Character& target, float speed, float damage, float hitDistance, bool rotateY);

    bool InFlight() const { return mFlying; }
    float Flown() const { return mFlown; }

protected:
    void awake() override;
    void update() override;

private:
    void aim(engine::Vec3 at);
    // Back to the pool, the flight over, and the news on the event bus.
    void finish();
    void hit(Character& target);
    float mFlown = 0;
    float mAge = 0;
    bool mFlying = false;
};

}  // namespace game
