/*
 * Shows a hit's amount or a text over its target and lets it rise. Set and SetImmune both go
 * through show, which places the object, writes the text and starts or replays the rise; Set then
 * adds the swell of a critical hit. The object is reused from the pool, so show must reset what an
 * earlier use left behind.
 */
#include "game/creatures/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/Character.h"
#include "game/creatures/CharacterBar.h"

namespace game {

using engine::GameObject;
namespace ui = engine::ui;

std::string Damage::format(float damage) {
    char buf[40];
    std::snprintf(buf, sizeof(buf), "-%.3f", static_cast<double>(damage));
    // Zeros are cut from the end only as far as the point, then the point itself goes: "-12.500"
    // becomes "-12.5", and "-100.000" becomes "-100" with its own zeros kept.
    std::size_t n = std::strlen(buf);
    while (n > 0 && buf[n - 1] == '0') --n;
    if (n > 0 && buf[n - 1] == '.') --n;
    std::string s(buf, n);
    // A negative amount that rounds to zero, such as -0.0001, prints as "--0.000" and would be
    // left with two signs.
    if (s == "--0") s = "-0";
    return s;
}

void Damage::awake() {
    GameObject* child = gameObject().find("Damage");
    mDamage = engine::Handle<ui::Text>(child ? child->getComponent<ui::Text>() : nullptr);
}

void Damage::show(const std::string& text, GameObject* target) {
    ui::Text* t = mDamage.get();
    if (!t) return;
    ui::RectTransform& rect = ui::rectOf(t->gameObject());
    // The number starts over the target's bar, at the centre of this object's world-space canvas.
    if (target) {
        // The canvas moves first, because the text is then set to the canvas's new position.
        transform().setPosition(startOver(*target));
        rect.setWorldPosition(transform().position());
    }
    t->setText(text);
    // An earlier critical swell may have left the text enlarged.
    t->transform().setLocalScale(engine::Vec3::one());
    // The rise is created with setAutoKill(false), so it outlives its end and can be replayed on
    // the next use.
    if (_anchorTween.alive()) {
        _anchorTween.restart();
    } else {
        engine::Handle<ui::RectTransform> r(&rect);
        _anchorTween = engine::Tweens::to(
                           engine::Handle<engine::Object>(&rect), [r] { return r ? r->anchoredPosition.y : 0.0f; },
                           [r](float y) {
                               if (r) r->anchoredPosition.y = y;
                           },
                           kRiseHeight, kRiseTime)
                           .setAutoKill(false);
    }
}

// Example: with CanvasY 0.8 and the bar standing 1.1 above the target, the number starts at 1.1 +
// 0.7 = 1.8. A bar moved down to 0.5 still counts as 0.8, giving 1.5.
engine::Vec3 Damage::startOver(const GameObject& target) {
    const Character* creature = target.getComponent<Character>();
    const CharacterBar* bar = creature ? creature->mCharacterBar.get() : nullptr;
    // Where the bar stands now: it may stand higher to leave the hero's bar clear.
    const float barHeight =
        bar ? std::max(bar->CanvasY, bar->transform().position().y - target.transform().position().y) : kBarHeight;
    return target.transform().position() + engine::Vec3{0, barHeight + kAboveBar, 0};
}

void Damage::Set(float damage, GameObject* target, bool critical) {
    show(format(damage), target);
    if (!critical) return;
    ui::Text* t = mDamage.get();
    if (!t) return;
    // Swell and return take 0.2 + 0.3 = 0.5 seconds, so they finish halfway through the rise.
    engine::Tweens::sequence(engine::Handle<engine::Object>(t))
        .append(engine::Tweens::scale(t->transform(), kCriticalScale, kCriticalGrowTime))
        .append(engine::Tweens::scale(t->transform(), 1.0f, kCriticalShrinkTime));
}

void Damage::SetImmune(const std::string& text, GameObject* target) { show(text, target); }

}  // namespace game
