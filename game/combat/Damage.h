// The floating number over a hit creature: "-12" rises 130 units over a second (a
// critical hit also swells to three times its size and back), or a text such as
// "Resistance" rises the same way. Taken from the pool by the hit and given back by its
// AutoDestroy.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class Text;
}

namespace game {

class Damage : public engine::Component {
public:
    engine::Handle<engine::ui::Text> mDamage;  // the text of the child "Damage"
    engine::TweenHandle _anchorTween;          // the rise, made once and replayed

    void Set(float damage, engine::GameObject* target, bool critical);
    void SetImmune(const std::string& text, engine::GameObject* target);

    // "-" and the amount without trailing decimals ("-12", "-12.5").
    static std::string format(float damage);

protected:
    void awake() override;
    void lateUpdate() override;

private:
    void show(const std::string& text, engine::GameObject* target);
    engine::Vec3 point_;  // where the number started, in the world
};

}  // namespace game
